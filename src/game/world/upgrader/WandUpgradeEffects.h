/*
 * Passes play and stop calls on to a single particle effect, which Describe requires from the
 * content because both calls dereference it directly.
 */
#pragma once

#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"

namespace game {

/// Switches the sparks around the wand upgrader.
class WandUpgradeEffects final : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override { fields.Required("upgradeParticle", upgradeParticle); }

    void Play() const { upgradeParticle->Play(); }
    void Stop() const { upgradeParticle->Stop(); }

private:
    Ref<ParticleEffect> upgradeParticle;
};

} // namespace game
