/*
 * Plays the potion's pickup as one sequence: a hop to the player, a slow rise above them, then the
 * upgrade message, the removal of the node and OnDrop. Each tween is awaited, so the steps never
 * overlap.
 */
#include "game/world/potion/LuckyPotion.h"

#include "game/core/foundation/MenuUI.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"

namespace game {

namespace {
constexpr float JumpHeight = 1;
constexpr float JumpTime = 0.5f;
constexpr float RiseTime = 1;
} // namespace

REGISTER_COMPONENT(LuckyPotion);

void LuckyPotion::Describe(Fields& fields) {
    fields.Required("_text", _text);
}

Task<> LuckyPotion::Fly() {
    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    player.PlayLevelUpAnimation(true, true, false, true);
    co_await tween::Jump(GetNode(), player.Position() + axis::Up, JumpHeight, 1, JumpTime);
    // The player's position is read again here, so the rise heads for where they stand after the
    // hop.
    co_await tween::Move(GetNode(), player.Position() + axis::Up * 2.0f, RiseTime);
    MenuUI::Instance()->TileProgressionUI().OnUpgradedLevel(_text);
    GetNode().Destroy();
    OnDrop.Raise(*this);
}

} // namespace game
