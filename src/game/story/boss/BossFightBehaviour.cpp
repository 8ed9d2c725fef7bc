/*
 * Waits for the boss's attack to complete, then plays a fixed defeat scene and leaves for the next
 * level. After the signal the camera moves at 1.5 s, the player speaks at 2.5 s and the level
 * changes at 4.5 s.
 */
#include "game/story/boss/BossFightBehaviour.h"

#include "game/core/application/ApplicationStateMachine.h"
#include "game/core/level/GameController.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/camera/CameraController.h"
#include "game/story/boss/VovazavovBossBehaviour.h"
#include "game/story/bubbles/ChatBubbleController.h"

namespace game {

void BossFightBehaviour::Describe(Fields& fields) {
    fields.Required("vovazavovBossBehaviour", vovazavovBossBehaviour);
}

void BossFightBehaviour::OnFirstFrame() {
    // Subscribed only once, so a repeated signal cannot start a second defeat and enter the next
    // level twice.
    vovazavovBossBehaviour->OnAttackComplete.SubscribeOnce(*this, [this] { StartTask(Lose()); });
}

Task<> BossFightBehaviour::Lose() {
    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    // The way on does not wait for the fall to end.
    StartTask(player.Death(false));
    co_await Delay(1.5f);
    // Fetched from the factory at this point, after the first pause, while `player` is the
    // reference taken at the start.
    _gameFactory->GameController().CameraController().SetTarget(player.GetNode(), PointOfView::SlowToPlayerDefault,
                                                                false);
    co_await Delay(1);
    player.ChatBubbleController().SayTextFromCinematic("I can't lose...", 0.3f);
    co_await Delay(2);
    _applicationStateMachine->Enter<GameState>(LevelType::TrainStation, LoadingScreenType::Black);
}

REGISTER_COMPONENT(BossFightBehaviour);

} // namespace game
