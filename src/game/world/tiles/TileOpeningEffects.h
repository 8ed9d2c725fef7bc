#pragma once

#include "engine/audio/SoundEmitter.h"
#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"

namespace game {

class IGameFactory;

/// Plays dust and a chime when the tile above it is opened in play, and not when it is restored.
class TileOpeningEffects final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

private:
    void OnFirstFrame() override;

    Ref<ParticleEffect> particles;
    Ref<SoundEmitter> sound;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
