#pragma once

#include "engine/audio/SoundEmitter.h"
#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"
#include "game/core/level/LevelType.h"
#include "game/world/zones/PlayerTriggerZone.h"

namespace game {

class ApplicationStateMachine;
class IAnalyticsService;
class IGameFactory;
class ISaveLoadService;

/// A level's exit: it holds the player in a column of light, counts the level as completed and goes to the next.
class LevelLoaderBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ApplicationStateMachine& applicationStateMachine, IGameFactory& gameFactory,
                   ISaveLoadService& saveLoadService, IAnalyticsService& analyticsService);

    LevelType TargetLevel() const { return levelType; }
    const PlayerTriggerZone& Zone() const { return *playerTriggerZone; }

private:
    void OnFirstFrame() override;
    Task<> Leave();

    Ref<PlayerTriggerZone> playerTriggerZone;
    LevelType levelType = LevelType::Test;
    Ref<ParticleEffect> teleportParticleSystem;
    Ref<SoundEmitter> teleportSound;
    ApplicationStateMachine* _applicationStateMachine = nullptr;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
};

} // namespace game
