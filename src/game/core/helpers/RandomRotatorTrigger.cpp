/*
 * Gives marked props a random yaw, one by one or across the scene.
 */
#include "game/core/helpers/RandomRotatorTrigger.h"

namespace game {

void RandomRotatorTrigger::GiveRandomRotation() {
    constexpr int FullTurn = 360;
    // Picks whole degrees and replaces the entire local rotation, so any earlier tilt is lost.
    GetNode().SetLocalRotation(Euler({0, Random::IntBelow(-FullTurn, FullTurn), 0}));
}

void RandomRotationGiver::GiveRotation() {
    for (const auto& prop : Scene::FindAll<RandomRotatorTrigger>()) prop->GiveRandomRotation();
}

REGISTER_COMPONENT(RandomRotatorTrigger);
REGISTER_COMPONENT(RandomRotationGiver);

} // namespace game
