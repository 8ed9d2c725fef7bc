#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace engine {

class ClipStore;
class SoundDevice;

/// Names one play of a sound, and nothing once that is over.
enum class VoiceId : std::uint64_t { None };

/// All that is playing: `Global<Mixer>()`. It keeps time by the engine's unscaled clock and merely tells the device,
/// so the game runs the same with sound and without.
class Mixer {
public:
    struct Request {
        Asset<Sound> sound;
        /// One of the sound's.
        const Sound::Variant* variant = nullptr;
        Ref<Node> source;
        float volume = 1;
        float semitones = 0;
    };

    /// Silent until it is given a device.
    Mixer();
    ~Mixer();

    /// What is already playing is heard from the next frame on. Null makes it silent.
    void SetDevice(std::unique_ptr<SoundDevice> value);

    /// Distances are measured from this node. Without one, everything is near.
    void SetListener(Ref<Node> node) { listener = node; }
    void SetListenerVolume(float value) { listenerVolume = Clamp01(value); }
    float ListenerVolume() const { return listenerVolume; }
    /// Muted sounds play on unheard.
    void SetMuted(bool value) { muted = value; }
    bool IsMuted() const { return muted; }
    /// Paused sounds keep their place and count as playing, and so do those that are started meanwhile.
    void SetPaused(bool value) { paused = value; }
    bool IsPaused() const { return paused; }
    /// Like a pause, but the device rests too.
    void SetSuspended(bool value) { suspended = value; }
    bool IsSuspended() const { return suspended; }

    /// Read by a sound when it starts. 0 until it is set.
    void SetGlobalParameter(std::string_view name, float value);
    float GlobalParameter(std::string_view name) const;

    /// Game code plays through a `SoundEmitter`, `SoundPlayer` or `SoundInstance`.
    VoiceId Play(Request request);
    void Stop(VoiceId id);
    bool IsPlaying(VoiceId id) const;
    bool IsLooping(VoiceId id) const;

    /// For the application, once the frame's nodes have moved.
    void Update();

    Event<const Request&> OnPlay;

private:
    struct Voice;

    const Voice* FindPlaying(VoiceId id) const;
    void MakeRoomFor(const Sound& sound);
    /// False once the voice is over.
    static bool Advance(Voice& voice, float seconds);
    float Gain(const Voice& voice) const;
    void UpdateDevice();

    std::vector<Voice> voices;
    std::vector<int> freeChannels;
    std::uint64_t playCount = 0;
    std::map<std::string, float, std::less<>> globalParameters;
    RandomGenerator random;
    Ref<Node> listener;
    float listenerVolume = 1;
    bool muted = false;
    bool paused = false;
    bool suspended = false;
    std::unique_ptr<SoundDevice> device;
    std::unique_ptr<ClipStore> clips;
};

} // namespace engine
