/*
 * Plays the walking hint when the level is ready and stops it once the player has covered enough
 * ground. A routine sums the path between physics steps, so direction does not matter: 3 units out
 * and 2 back complete it, though the player ends 1 unit from the start.
 */
#include "game/story/tutorials/MoveTutorialController.h"

#include "game/core/level/GameController.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/story/tutorials/TutorialDragToMove.h"

namespace game {

void MoveTutorialController::Describe(Fields& fields) {
    fields.Required("tutorialCanvas", tutorialCanvas);
}

void MoveTutorialController::OnFirstFrame() {
    _gameFactory->WhenInitialized(*this, &MoveTutorialController::Initialize);
}

void MoveTutorialController::Initialize() {
    StartRoutine(WatchWalking());
}

Task<> MoveTutorialController::WatchWalking() {
    const Node& player = _gameFactory->GameController().PlayerBehaviour().GetNode();
    Vec3 last = player.Position();
    float travelled = 0;
    tutorialCanvas->Play();
    while (travelled < MoveDistanceToComplete) {
        co_await NextPhysicsStep();
        // A teleport or a respawn counts as walking.
        travelled += glm::distance(player.Position(), last);
        // Each step is measured from the one before; with a fixed start the same ground would be
        // added again and again.
        last = player.Position();
    }
    tutorialCanvas->Stop();
    co_await Delay(1);
}

REGISTER_COMPONENT(MoveTutorialController);

} // namespace game
