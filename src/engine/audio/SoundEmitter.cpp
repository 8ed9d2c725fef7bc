/*
 * Ties one SoundInstance to a component: Describe builds it from the fields, and Play points it at
 * the node before starting it.
 */
#include "engine/audio/SoundEmitter.h"

namespace engine {

REGISTER_COMPONENT(SoundEmitter);

void SoundEmitter::Describe(Fields& fields) {
    Asset<Sound> sound;
    float volume = 1;
    fields.Required("sound", sound);
    fields.Optional("volume", volume);
    fields.Optional("autoPlay", autoPlay);
    fields.Check(volume >= 0 && volume <= 1, "volume must be from 0 to 1");

    instance = SoundInstance(sound);
    instance.SetVolume(volume);
}

void SoundEmitter::Play() {
    instance.Follow(GetNode());
    instance.Start();
}

void SoundEmitter::OnEnabled() {
    // Happens each time the component is enabled, not just the first.
    if (autoPlay) Play();
}

} // namespace engine
