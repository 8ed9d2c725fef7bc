/*
 * Drives a list of particle systems as one effect. Play starts them, StopSmooth ends emission and
 * lets live particles run out, and StopImmediate removes those as well.
 */
#include "game/world/entities/MagicSmoke.h"

namespace game {

void MagicSmoke::ParticleSystemGroup::Describe(Fields& fields) {
    fields.Required("_particleSystem", _particleSystem);
    fields.Optional("_stopSpeed", _stopSpeed);
}

void MagicSmoke::Describe(Fields& fields) {
    fields.Optional("_particleSystems", _particleSystems);
}

void MagicSmoke::Play() {
    // Children are left out, so a nested system takes part just when it has its own entry in the
    // list.
    for (const ParticleSystemGroup& group : _particleSystems) group._particleSystem->Play(Children::Excluded);
}

void MagicSmoke::StopSmooth() {
    for (const ParticleSystemGroup& group : _particleSystems) {
        group._particleSystem->SetSimulationSpeed(group._stopSpeed);
        group._particleSystem->Stop(Children::Excluded);
    }
}

void MagicSmoke::StopImmediate() {
    for (const ParticleSystemGroup& group : _particleSystems) {
        group._particleSystem->Stop(Children::Excluded);
        // Stopping alone would leave the particles already emitted in the air.
        group._particleSystem->Clear(Children::Excluded);
    }
}

REGISTER_COMPONENT(MagicSmoke);

} // namespace game
