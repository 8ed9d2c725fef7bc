#pragma once

#include "engine/audio/SoundEmitter.h"
#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"

namespace game {

/// The particles and the sound that mark a moment in a prop's life. Either may be left out.
struct EffectCue {
    void Describe(Fields& fields);
    /// Nothing plays on a tile that is not there yet.
    void Play() const;

    Ref<ParticleEffect> particles;
    Ref<SoundEmitter> sound;
};

} // namespace game
