/*
 * Runs the exit of a level as a timed sequence. The first entry into the zone starts the Leave
 * task, which takes control from the player, plays the effects, waits, and then hands the current
 * level and the next one to LeaveCompletedLevel together with the services it needs.
 */
#include "game/world/entities/LevelLoaderBehaviour.h"

#include "game/core/level/IGameFactory.h"
#include "game/core/level/LevelExit.h"
#include "game/player/PlayerBehaviour.h"

namespace game {

namespace {
constexpr float TeleportTime = 2;
}

void LevelLoaderBehaviour::Describe(Fields& fields) {
    fields.Required("playerTriggerZone", playerTriggerZone);
    fields.Required("levelType", levelType);
    fields.Required("teleportParticleSystem", teleportParticleSystem);
    fields.Optional("teleportSound", teleportSound);
}

void LevelLoaderBehaviour::Construct(ApplicationStateMachine& applicationStateMachine, IGameFactory& gameFactory,
                                     ISaveLoadService& saveLoadService, IAnalyticsService& analyticsService) {
    _applicationStateMachine = &applicationStateMachine;
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
    _analyticsService = &analyticsService;
}

void LevelLoaderBehaviour::OnFirstFrame() {
    playerTriggerZone->OnEnter.SubscribeOnce(*this, [this] { StartTask(Leave()); });
}

Task<> LevelLoaderBehaviour::Leave() {
    // Control goes first, so that the player cannot walk off during the two seconds of the effect.
    _gameFactory->GameController().PlayerBehaviour().SetIsControllEnabled(false);
    playerTriggerZone->Disable();
    teleportParticleSystem->Play();
    if (teleportSound) teleportSound->Play();
    co_await Delay(TeleportTime);

    // The level being left is looked up after the wait, while the next one comes from this
    // component's own field.
    LeaveCompletedLevel(_gameFactory->GameController().CurrentLevel(), levelType, *_saveLoadService, *_analyticsService,
                        *_applicationStateMachine);
}

REGISTER_COMPONENT(LevelLoaderBehaviour);

} // namespace game
