/*
 * Plays an optional particle effect and an optional sound, each skipped on its own when unset or
 * not live.
 */
#include "game/world/entities/EffectCue.h"

namespace game {

void EffectCue::Describe(Fields& fields) {
    fields.Optional("particles", particles);
    fields.Optional("sound", sound);
}

void EffectCue::Play() const {
    if (particles && particles->GetNode().IsLive()) particles->Play();
    if (sound && sound->GetNode().IsLive()) sound->Play();
}

} // namespace game
