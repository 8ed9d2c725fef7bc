#pragma once

#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"

namespace game {

/// The fog over a tile that is ready to open.
class MagicSmoke final : public Component {
public:
    void Describe(Fields& fields) override;

    void Play();
    /// Lets what is in the air drift away, at each group's own speed.
    void StopSmooth();
    void StopImmediate();

private:
    struct ParticleSystemGroup {
        void Describe(Fields& fields);

        Ref<ParticleEffect> _particleSystem;
        float _stopSpeed = 1;
    };

    std::vector<ParticleSystemGroup> _particleSystems;
};

} // namespace game
