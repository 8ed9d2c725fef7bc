#include "game/core/level/GameController.h"

namespace game {

namespace {
/// Game time for the restored tiles to settle before the player steps onto them.
constexpr float SettleTime = 1;
} // namespace

Task<> GameController::Initialize() {
    co_await Delay(SettleTime);
}

} // namespace game
