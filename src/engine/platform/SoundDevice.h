#pragma once

#include <memory>
#include <span>

namespace engine {

/// Mixes clips on numbered channels, through a limiter that keeps the sum from clipping. One exists at a time.
class SoundDevice {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int ChannelCount = 128;

    enum class Clip : unsigned {};

    /// The system's output. Null, after one line in the log, when there is none.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    /// A device that mixes only when `Record` asks, for tests and tools. Throws when that cannot be had.
    static std::unique_ptr<SoundDevice> OpenRecorder();

    virtual ~SoundDevice() = default;

    /// False for a recorder.
    virtual bool IsRealTime() const = 0;
    /// Mixes a recorder's next mono samples.
    virtual void Record(std::span<float> samples) = 0;

    /// Mono samples, kept for as long as the device.
    virtual Clip Upload(std::span<const float> samples) = 0;
    /// Replaces what the channel was playing. `rate` is the speed, and with it the pitch.
    virtual void Start(int channel, Clip clip, bool loop, float gain, float rate) = 0;
    virtual void SetGain(int channel, float gain) = 0;
    virtual void Stop(int channel) = 0;

    virtual void SetVolume(float volume) = 0;
    /// Holds every channel where it is.
    virtual void SetPaused(bool value) = 0;
    /// Stops mixing altogether.
    virtual void SetSuspended(bool value) = 0;
};

} // namespace engine
