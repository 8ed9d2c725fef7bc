/*
 * Plays sounds from its node, one replaceable and others that are let go at once.
 */
#include "engine/audio/SoundPlayer.h"

namespace engine {

REGISTER_COMPONENT(SoundPlayer);

void SoundPlayer::Play(const Asset<Sound>& sound) {
    // The id of the old voice is lost with the next line.
    current.Stop();
    current = SoundInstance(sound);
    current.Follow(GetNode());
    current.Start();
}

void SoundPlayer::PlayOnce(const Asset<Sound>& sound, float volume) {
    SoundInstance once(sound);
    once.SetVolume(volume);
    once.Follow(GetNode());
    once.Start();
    once.Release();
}

} // namespace engine
