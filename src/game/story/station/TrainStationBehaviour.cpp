/*
 * Plays a wake-up scene when the level is built, unless this object's id is already among the
 * level's single-use entities. The scene is one task that takes control from the player, goes
 * through lying down and standing up with timed waits, and gives control back. The id is added
 * only at its end, so a scene cut off midway is not marked as seen.
 */
#include "game/story/station/TrainStationBehaviour.h"

#include "game/core/helpers/IdProperty.h"
#include "game/core/level/GameController.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/presentation/PlayerAnimator.h"
#include "game/story/bubbles/ChatBubbleController.h"
#include "game/world/hints/TileHintBehaviour.h"

namespace game {

void TrainStationBehaviour::Describe(Fields& fields) {
    fields.Required("stunParticleSystem", stunParticleSystem);
    fields.Required("tileHintBehaviour", tileHintBehaviour);
}

void TrainStationBehaviour::OnWake() {
    _gameFactory->WhenInitialized(*this, &TrainStationBehaviour::OnLevelBuilt);
}

void TrainStationBehaviour::OnLevelBuilt() {
    _idProperty = RequireComponent<game::IdProperty>();
    const LevelData* level = _gameFactory->CurrentLevelData();
    // Without level data there is no record to check, and the scene is skipped.
    if (level && !level->SingleUseEntity.Contains(_idProperty->Id())) StartTask(WakeUp());
}

Task<> TrainStationBehaviour::WakeUp() {
    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    // Control stays off for about 9 seconds, the sum of the waits below: 0.05 + 2 + 2 + 5.
    player.SetIsControllEnabled(false);
    player.SetWandVisible(false);
    co_await Delay(0.05f);

    stunParticleSystem->Play();
    player.PlayerAnimator().LayDown();
    co_await Delay(2);

    player.ChatBubbleController().SayTextFromCinematic("What a weird dream...", 0.3f);
    player.PlayerAnimator().StartStandUp();
    co_await Delay(2);

    stunParticleSystem->Stop();
    co_await Delay(5);

    player.PlayerAnimator().EndStandUp();
    player.SetIsControllEnabled(true);
    tileHintBehaviour->TryShow();
    // Kept by the next autosave, not forced: a reload before it wakes the player again.
    LevelData* level = _gameFactory->CurrentLevelData();
    // The level data is fetched again after the waits, and the second check keeps the id from
    // being added twice.
    if (level && !level->SingleUseEntity.Contains(_idProperty->Id())) level->SingleUseEntity.Add(_idProperty->Id());
}

REGISTER_COMPONENT(TrainStationBehaviour);

} // namespace game
