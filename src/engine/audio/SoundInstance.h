#pragma once

#include <array>

#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"

namespace engine {

/// A sound with its own parameter values, to start and stop from code. It is a small value, and making one allocates
/// nothing. What it started goes on without it: a clip to its end, a loop for as long as the node it follows is live.
///
///     SoundInstance hit(hitSound);
///     hit.SetLabel("Surface", "Stone");
///     hit.Follow(sparks);
///     hit.Start();
class SoundInstance {
public:
    /// Without a sound, it does nothing.
    SoundInstance() = default;
    explicit SoundInstance(Asset<Sound> sound) : sound(std::move(sound)) {}

    // These take effect at the next start. A name that the sound lacks is ignored, and a value starts at 0.

    void SetParameter(std::string_view name, float value);
    void SetLabel(std::string_view name, std::string_view label);
    float FirstParameter() const { return values[0]; }
    void SetFirstParameter(float value);
    /// Multiplies the sound's own.
    void SetVolume(float value) { volume = value; }
    /// The sound comes from this node, wherever it goes.
    void Follow(Node& node) { source = node; }

    /// A clip that is still playing rings out beside the new one; a loop that is playing just goes on.
    void Start();
    /// Fades out what was started last.
    void Stop();
    /// Lets go of the sound. A clip plays to its end; a loop, which nobody could stop any more, fades out.
    void Release();
    /// From the start until the clip ends on the engine's clock, or is stopped.
    bool IsPlaying() const;

private:
    void SetValue(std::size_t index, float value);

    Asset<Sound> sound;
    std::array<float, Sound::MaxParameters> values{};
    /// The sound's variant that a label chose.
    const Sound::Variant* labelled = nullptr;
    float volume = 1;
    Ref<Node> source;
    VoiceId voice = VoiceId::None;
};

} // namespace engine
