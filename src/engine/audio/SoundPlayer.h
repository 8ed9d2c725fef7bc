#pragma once

#include "engine/audio/SoundInstance.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays whichever sound it is handed, from its node: a speaker's voice, say.
class SoundPlayer final : public Component {
public:
    /// Replaces what `Play` started before.
    void Play(const Asset<Sound>& sound);
    void Stop() { current.Stop(); }
    bool IsPlaying() const { return current.IsPlaying(); }

    /// Plays a clip to its end, beside whatever else is playing.
    void PlayOnce(const Asset<Sound>& sound, float volume = 1);

private:
    SoundInstance current;
};

} // namespace engine
