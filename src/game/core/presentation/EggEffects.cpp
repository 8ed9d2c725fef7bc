/*
 * Repeats three punches of the scale: two along Y, each with a short random rest after it, then
 * one along X and a longer rest.
 */
#include "game/core/presentation/EggEffects.h"

namespace game {

namespace {
constexpr float PunchTime = 0.3f;
constexpr int Vibrato = 3;
constexpr Vec2 ShortRest{0.4f, 0.7f};
constexpr float LongRest = 1;
} // namespace

Task<> EggEffects::Wobble() {
    while (true) {
        Punch({0, 0.25f, 0});
        // Even the shortest rest, 0.4 s, outlasts the 0.3 s punch before it.
        co_await Delay(Random::Range(ShortRest));
        Punch({0, 0.15f, 0});
        co_await Delay(Random::Range(ShortRest));
        Punch({0.15f, 0, 0});
        co_await Delay(LongRest);
    }
}

void EggEffects::Punch(Vec3 punch) const {
    tween::PunchScale(GetNode(), punch, PunchTime, Vibrato);
}

REGISTER_COMPONENT(EggEffects);

} // namespace game
