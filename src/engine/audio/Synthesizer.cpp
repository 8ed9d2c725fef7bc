#include "engine/audio/Synthesizer.h"

#include "engine/platform/SoundDevice.h"

namespace engine {
namespace {

constexpr float Rate = SoundDevice::SampleRate;
/// Pitch, filters and the fading of overtones are worked out once for this many samples.
constexpr std::size_t ControlPeriod = 16;

std::size_t ToSamples(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Rate));
}

float Sine(double cycles) {
    return std::sin(2 * Pi * static_cast<float>(cycles - std::floor(cycles)));
}

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    void Tune(Vec2 cutOff, float progress, float resonance) {
        gain = std::tan(Pi * cutOff.x * std::pow(cutOff.y / cutOff.x, progress) / Rate);
        damping = 1 / resonance;
        scale = 1 / (1 + gain * (gain + damping));
    }

    float High(float input) { return Run(input).high; }
    float Low(float input) { return Run(input).low; }

private:
    struct Output {
        float low;
        float high;
    };

    Output Run(float input) {
        const float high = (input - (damping + gain) * bandState - lowState) * scale;
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        return {low, high};
    }

    float gain = 0;
    float damping = 0;
    float scale = 0;
    float bandState = 0;
    float lowState = 0;
};

/// One of the sine waves that a tone is made of.
struct Overtone {
    float ratio;
    float level;
    /// How much sooner than the note it dies away.
    float fade = 0;
};

std::span<const Overtone> Overtones(Waveform wave) {
    static constexpr Overtone Pure[] = {{1, 1}};
    static constexpr Overtone Triangle[] = {{1, 0.81f}, {3, -0.09f}, {5, 0.032f}, {7, -0.017f}};
    static constexpr Overtone Pluck[] = {{1, 0.7f}, {2, 0.4f, 3}, {3, 0.25f, 6}, {4, 0.14f, 10}, {5, 0.08f, 14}};
    static constexpr Overtone Mallet[] = {{1, 0.9f}, {4, 0.25f, 12}, {9.2f, 0.06f, 30}};
    static constexpr Overtone Bell[] = {{1, 0.75f}, {2.003f, 0.25f, 2}, {2.76f, 0.12f, 6}, {5.4f, 0.06f, 12}};

    switch (wave) {
        case Waveform::Sine: return Pure;
        case Waveform::Triangle: return Triangle;
        case Waveform::Pluck: return Pluck;
        case Waveform::Mallet: return Mallet;
        case Waveform::Bell: return Bell;
        default: return {};
    }
}

/// A saw wave whose jump is rounded off over one sample each side, which keeps it from aliasing.
float Saw(double cycles, float cyclesPerSample) {
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    const float justAfter = std::max(1 - phase / cyclesPerSample, 0.0f);
    const float justBefore = std::max(1 - (1 - phase) / cyclesPerSample, 0.0f);
    return 2 * phase - 1 + justAfter * justAfter - justBefore * justBefore;
}

/// One note of a layer, sample after sample, before its envelope.
class Tone {
public:
    Tone(const SoundLayer& layer, float frequency, std::uint64_t seed)
        : layer(layer), overtones(Overtones(layer.wave)), frequency(frequency), noise(seed) {}

    void RestartNoise(std::uint64_t seed) { noise = RandomGenerator(seed); }

    /// `progress` runs from 0 to 1 over the note.
    float Next(float progress) {
        const double seconds = static_cast<double>(sample) / Rate;
        if (sample++ % ControlPeriod == 0) Retune(seconds, progress);

        float value = Oscillate();
        cycles += cyclesPerSample;
        if (layer.highpass) value = highpass.High(value);
        if (layer.lowpass) value = lowpass.Low(value);
        if (layer.tremolo.y != 0) value *= 1 - layer.tremolo.y * (0.5f + 0.5f * Sine(seconds * layer.tremolo.x));
        return value;
    }

private:
    void Retune(double seconds, float progress) {
        // Swinging evenly in frequency leaves the phase where it was after each swing, as a loop needs.
        const float swing = (std::exp2(layer.vibrato.y / 12) - 1) * Sine(seconds * layer.vibrato.x);
        cyclesPerSample = frequency * std::exp2(layer.slide * progress / 12) * (1 + swing) / Rate;
        for (std::size_t i = 0; i < overtones.size(); ++i) {
            const bool wouldAlias = cyclesPerSample * overtones[i].ratio > 0.45f;
            levels[i] = wouldAlias ? 0 : overtones[i].level * std::exp(-overtones[i].fade * progress);
        }
        if (layer.lowpass) lowpass.Tune(*layer.lowpass, progress, layer.resonance);
        if (layer.highpass) highpass.Tune(*layer.highpass, progress, layer.resonance);
    }

    float Oscillate() {
        switch (layer.wave) {
            case Waveform::Noise: return noise.Range(-1, 1);
            case Waveform::Saw: return Saw(cycles, cyclesPerSample);
            case Waveform::Square: return (Saw(cycles, cyclesPerSample) - Saw(cycles + 0.5, cyclesPerSample)) * 0.7f;
            default: break;
        }
        float sum = 0;
        for (std::size_t i = 0; i < overtones.size(); ++i) sum += levels[i] * Sine(cycles * overtones[i].ratio);
        return sum;
    }

    const SoundLayer& layer;
    std::span<const Overtone> overtones;
    std::array<float, 5> levels{};
    float frequency;
    float cyclesPerSample = 0;
    double cycles = 0;
    std::size_t sample = 0;
    RandomGenerator noise;
    Filter lowpass;
    Filter highpass;
};

/// Starts and ends at exactly 0, so that no note clicks.
float Envelope(const SoundLayer& layer, float seconds) {
    if (seconds < layer.attack) return glm::smoothstep(0.0f, layer.attack, seconds);
    const float decayed = Clamp01((seconds - layer.attack - layer.hold) / layer.decay);
    return (1 - decayed) * std::exp(-3 * decayed);
}

/// What rings past the end of a loop comes round to its start.
void AddNotes(std::vector<float>& clip, const SoundLayer& layer, RandomGenerator& random) {
    const std::size_t length = ToSamples(layer.NoteLength());
    for (int round = 0; round < layer.repeat; ++round) {
        for (const NoteSequence::Note& note : layer.notes.notes) {
            const float step = static_cast<float>(round * layer.notes.stepCount + note.step);
            std::size_t at = ToSamples(layer.at + (step + layer.scatter * random.Value()) * layer.step) % clip.size();
            const float level = layer.level * (1 - 0.7f * layer.scatter * random.Value());
            Tone tone(layer, note.frequency, random.IntBelow(1, 1 << 30));
            for (std::size_t i = 0; i < length; ++i) {
                const float seconds = static_cast<float>(i) / Rate;
                clip[at] += level * Envelope(layer, seconds) * tone.Next(seconds / layer.NoteLength());
                if (++at == clip.size()) at = 0;
            }
        }
    }
}

/// Every frequency is nudged to fit the loop a whole number of times, so that its end meets its start.
void AddDrone(std::vector<float>& clip, SoundLayer layer, RandomGenerator& random) {
    const float loop = static_cast<float>(clip.size()) / Rate;
    const auto fitted = [loop](float frequency) { return std::max(Round(frequency * loop), 1.0f) / loop; };
    layer.vibrato.x = fitted(layer.vibrato.x);
    layer.tremolo.x = fitted(layer.tremolo.x);

    for (const NoteSequence::Note& note : layer.notes.notes) {
        const int seed = random.IntBelow(1, 1 << 30);
        Tone tone(layer, fitted(note.frequency), seed);
        // A round that nobody hears leaves the filters as the end of the loop will.
        if (layer.lowpass || layer.highpass) {
            for (std::size_t i = 0; i < clip.size(); ++i) tone.Next(0);
            tone.RestartNoise(seed);
        }
        for (float& sample : clip) sample += layer.level * tone.Next(0);
    }
}

void AddEchoes(std::vector<float>& clip, Vec2 echo) {
    const std::vector<float> dry = clip;
    float level = 1;
    for (int bounce = 1; bounce <= SoundRecipe::EchoCount; ++bounce) {
        level *= echo.y;
        std::size_t at = ToSamples(echo.x * static_cast<float>(bounce)) % clip.size();
        for (const float sample : dry) {
            clip[at] += level * sample;
            if (++at == clip.size()) at = 0;
        }
    }
}

void Normalize(std::vector<float>& clip) {
    float peak = 0;
    for (const float sample : clip) peak = std::max(peak, std::abs(sample));
    if (peak == 0) return;
    for (float& sample : clip) sample /= peak;
}

} // namespace

std::vector<float> Synthesize(const SoundRecipe& recipe) {
    std::vector<float> clip(std::max<std::size_t>(ToSamples(recipe.Length()), 1));
    RandomGenerator random;
    for (const SoundLayer& layer : recipe.layers) {
        if (!layer.drone) AddNotes(clip, layer, random);
    }
    // The echo of a steady tone would only strengthen or cancel it.
    if (recipe.echo.y > 0) AddEchoes(clip, recipe.echo);
    for (const SoundLayer& layer : recipe.layers) {
        if (layer.drone) AddDrone(clip, layer, random);
    }
    Normalize(clip);
    return clip;
}

} // namespace engine
