/*
 * Plays and mixes sound through OpenAL. `OpenSpeakers` and `OpenRecorder` open different kinds of
 * device, then share `Open`, which makes a context current and hands both to one `OpenAlDevice`.
 * The `al` calls act on that current context, while the `alc` calls name their device. A clip is
 * an OpenAL buffer and a channel is an index into a fixed array of sources. Speakers mix by
 * themselves, a recorder only when `Record` asks.
 */
#include "engine/platform/SoundDevice.h"

#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/platform/QuietErrorStream.h"

namespace engine {
namespace {

struct CloseDevice {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};

struct DestroyContext {
    void operator()(ALCcontext* context) const {
        // A context must not be current when it is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

using DeviceHandle = std::unique_ptr<ALCdevice, CloseDevice>;
using ContextHandle = std::unique_ptr<ALCcontext, DestroyContext>;

class OpenAlDevice final : public SoundDevice {
public:
    OpenAlDevice(DeviceHandle device, ContextHandle context, bool realTime)
        : device(std::move(device)), context(std::move(context)), realTime(realTime) {
        alGenSources(ChannelCount, sources.data());
    }

    ~OpenAlDevice() override {
        // A buffer cannot be deleted while a source still holds it, so the sources go first. Both
        // need the context, which the members release only after this body.
        alDeleteSources(ChannelCount, sources.data());
        alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    }

    bool IsRealTime() const override { return realTime; }

    void Record(std::span<float> samples) override {
        // A suspended recorder renders nothing, so its clips keep their place and go on from there
        // later.
        if (realTime || suspended) return (void)std::ranges::fill(samples, 0.0f);
        // The count is in frames, which equals the number of floats because a recorder is mono.
        alcRenderSamplesSOFT(device.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
    }

    Clip Upload(std::span<const float> samples) override {
        // The name is written straight into the list, from which the destructor deletes it.
        ALuint& buffer = buffers.emplace_back();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     SampleRate);
        return static_cast<Clip>(buffer);
    }

    void Start(int channel, Clip clip, bool loop, float gain, float rate) override {
        const ALuint source = sources[channel];
        // OpenAL refuses to change the buffer of a source that is playing or paused.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(clip));
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcef(source, AL_PITCH, rate);
        // Goes through `SetGain` so that the remembered gain stays true to the source.
        SetGain(channel, gain);
        alSourcePlay(source);
    }

    void SetGain(int channel, float gain) override {
        if (std::exchange(gains[channel], gain) != gain) alSourcef(sources[channel], AL_GAIN, gain);
    }

    void Stop(int channel) override { alSourceStop(sources[channel]); }

    void SetVolume(float value) override {
        if (std::exchange(volume, value) != value) alListenerf(AL_GAIN, value);
    }

    void SetPaused(bool value) override {
        if (std::exchange(paused, value) == value) return;
        // The state is asked of OpenAL, so channels that were stopped or ran out are not started
        // again on resuming.
        for (const ALuint source : sources) {
            ALint state = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            if (paused && state == AL_PLAYING) alSourcePause(source);
            if (!paused && state == AL_PAUSED) alSourcePlay(source);
        }
    }

    void SetSuspended(bool value) override {
        // A recorder only remembers the flag, which `Record` checks.
        if (std::exchange(suspended, value) == value || !realTime) return;
        if (suspended) {
            alcDevicePauseSOFT(device.get());
        } else {
            alcDeviceResumeSOFT(device.get());
        }
    }

private:
    // Declared before the context so that it is closed after it.
    DeviceHandle device;
    ContextHandle context;
    bool realTime;
    std::array<ALuint, ChannelCount> sources{};
    // Starts at 1, OpenAL's own default, so skipping an unchanged gain is right from the first
    // call.
    std::vector<float> gains = std::vector<float>(ChannelCount, 1.0f);
    std::vector<ALuint> buffers;
    float volume = 1;
    bool paused = false;
    bool suspended = false;
};

std::unique_ptr<SoundDevice> Open(DeviceHandle device, bool realTime) {
    if (!device) return nullptr;
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (!realTime) {
        // Fixes the format that `Record` fills: mono floats at `SampleRate`.
        attributes.insert(attributes.end(), {ALC_FREQUENCY, SoundDevice::SampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    // The list is read as pairs of key and value until a zero key.
    attributes.push_back(0);
    ContextHandle context(alcCreateContext(device.get(), attributes.data()));
    if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
    return std::make_unique<OpenAlDevice>(std::move(device), std::move(context), realTime);
}

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    std::unique_ptr<SoundDevice> device;
    {
        // Every sound system that is tried and missing would complain at length.
        const QuietErrorStream quiet;
        device = Open(DeviceHandle(alcOpenDevice(nullptr)), true);
    }
    if (!device) Log::Warning("No sound device: playing without sound");
    return device;
}

// The last argument of `setenv` is 0, so a driver already chosen in the environment stands.
std::unique_ptr<SoundDevice> SoundDevice::OpenRecorder() {
    // A recorder needs none of the machine's sound systems, which the library would otherwise connect to.
    setenv("ALSOFT_DRIVERS", "null", 0);
    auto device = Open(DeviceHandle(alcLoopbackOpenDeviceSOFT(nullptr)), false);
    if (!device) throw std::runtime_error("The sound library cannot record its mix");
    return device;
}

} // namespace engine
