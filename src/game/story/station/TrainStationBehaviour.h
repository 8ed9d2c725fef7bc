#pragma once

#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"

namespace game {

class IGameFactory;
class ISaveLoadService;
class IdProperty;
class TileHintBehaviour;

/// The morning after the dream: the player wakes up on the platform, once for each save.
class TrainStationBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
        _gameFactory = &gameFactory;
        _saveLoadService = &saveLoadService;
    }

private:
    void OnWake() override;
    void OnLevelBuilt();
    Task<> WakeUp();

    Ref<ParticleEffect> stunParticleSystem;
    Ref<TileHintBehaviour> tileHintBehaviour;

    Ref<game::IdProperty> _idProperty;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
