/*
 * Takes the mixer's output device away and puts a recording one in its place, then pulls one
 * frame's worth of samples from it after each frame. The measures work on the collected samples
 * alone. The play count comes from the mixer's requests instead, so it does not depend on what the
 * samples hold.
 */
#include "support/SoundRecorder.h"

#include "engine/audio/Mixer.h"
#include "engine/platform/SoundDevice.h"

namespace engine {

float Recording::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Recording::Loudness() const {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float Recording::Pitch() const {
    constexpr float NoiseFloor = 0.001f;
    std::vector<std::size_t> rises;
    bool below = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A rise counts only after a dip below the noise floor, so jitter around zero adds no
        // crossings.
        if (below && samples[i] > 0) rises.push_back(i);
        below = samples[i] < -NoiseFloor || (below && samples[i] <= 0);
    }
    if (rises.size() < 2) return 0;
    // Rises at samples 10, 110 and 210 span two periods in 200 samples, which gives the sample
    // rate divided by 100.
    return SoundDevice::SampleRate * static_cast<float>(rises.size() - 1) /
           static_cast<float>(rises.back() - rises.front());
}

SoundRecorder::SoundRecorder() {
    Mixer& mixer = Global<Mixer>();
    mixer.SetDevice(nullptr);
    auto device = SoundDevice::OpenRecorder();
    // The task borrows the pointer, because the next line hands the device itself to the mixer.
    StartTask(Record(device.get()));
    mixer.SetDevice(std::move(device));
    mixer.OnPlay.Subscribe(*this, [this](const Mixer::Request& request) { played.push_back(request.sound); });
}

int SoundRecorder::PlayCount(std::string_view name) const {
    return static_cast<int>(std::ranges::count(played, Asset<Sound>::Load(name)));
}

Task<> SoundRecorder::Record(SoundDevice* device) {
    for (;;) {
        co_await NextFrame();
        const auto count = static_cast<std::size_t>(RoundToInt(Time::UnscaledDelta() * SoundDevice::SampleRate));
        recording.samples.resize(recording.samples.size() + count);
        device->Record(std::span(recording.samples).last(count));
    }
}

} // namespace engine
