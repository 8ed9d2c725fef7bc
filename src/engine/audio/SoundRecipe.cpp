/*
 * Reads and checks the recipe of a sound, down to its notes, and works out how long the result
 * will last. Note names become frequencies as they are read, so nothing later deals with text.
 * Length builds on each layer's End, and the checks use both to bound the clip before it is
 * synthesised.
 */
#include "engine/audio/SoundRecipe.h"

#include <sstream>

namespace engine {
namespace {

constexpr float LongestClip = 30;

/// Reads a name such as "C4", "F#5" or "Bb2".
std::optional<float> NoteFrequency(std::string_view name) {
    // A letter's index is its semitone above C: D is at 2, F at 5 and A at 9. A4 is therefore 4 *
    // 12 + 9 = 57.
    constexpr std::string_view Octave = "C.D.EF.G.A.B";
    constexpr int SemitoneOfA4 = 57;

    if (name.size() < 2 || name.front() < 'A' || name.front() > 'G' || name.back() < '0' || name.back() > '8')
        return {};
    // What stands between the letter and the octave's digit: nothing, or one accidental.
    const std::string_view accidental = name.substr(1, name.size() - 2);
    if (!accidental.empty() && accidental != "#" && accidental != "b") return {};

    // "Bb2" gives 2 * 12 + 11 - 1 = 34, which is 23 semitones below A4 and so about 116.5 Hz.
    const int semitone = (name.back() - '0') * 12 + static_cast<int>(Octave.find(name.front())) +
                         (accidental == "#" ? 1 : 0) - (accidental == "b" ? 1 : 0);
    return 440 * std::exp2(static_cast<float>(semitone - SemitoneOfA4) / 12);
}

bool IsAudible(const std::optional<Vec2>& cutOff) {
    return !cutOff || (std::min(cutOff->x, cutOff->y) >= 20 && std::max(cutOff->x, cutOff->y) <= 20000);
}

} // namespace

void Codec<NoteSequence>::Read(const DataValue& value, NoteSequence& out, const ReadContext&) {
    // A sequence starts out with a note of its own, which must not mix with those read.
    out = {.notes = {}, .stepCount = 0};
    std::istringstream steps(value.Text());
    // "C5 E5 - C5+G5" puts notes at steps 0, 1, 3 and 3 and counts 4 steps. A rest counts too, so
    // one at the end delays the next repeat.
    for (std::string step; steps >> step; ++out.stepCount) {
        if (step == "-") continue;
        std::istringstream chord(step);
        for (std::string name; std::getline(chord, name, '+');) {
            const auto frequency = NoteFrequency(name);
            if (!frequency) value.Fail(fmt::format("'{}' is not a note such as C4 or F#5", name));
            out.notes.push_back({out.stepCount, *frequency});
        }
    }
    if (out.notes.empty()) value.Fail("expected notes such as \"C5 E5 - C5+G5\"");
}

void SoundLayer::Describe(Fields& fields) {
    fields.Optional("wave", wave);
    fields.Optional("notes", notes);
    fields.Optional("level", level);
    fields.Optional("at", at);
    fields.Optional("step", step);
    fields.Optional("repeat", repeat);
    fields.Optional("scatter", scatter);
    fields.Optional("attack", attack);
    fields.Optional("hold", hold);
    fields.Optional("decay", decay);
    fields.Optional("drone", drone);
    fields.Optional("slide", slide);
    fields.Optional("vibrato", vibrato);
    fields.Optional("tremolo", tremolo);
    fields.Optional("lowpass", lowpass);
    fields.Optional("highpass", highpass);
    fields.Optional("resonance", resonance);

    // Noise without notes keeps the default single note, which gives it one burst for each repeat.
    fields.Check(wave == Waveform::Noise || fields.Has("notes"), "every wave but Noise needs notes");
    fields.Check(attack > 0 && decay > 0 && step > 0 && level > 0, "attack, decay, step and level must be above 0");
    fields.Check(at >= 0 && hold >= 0, "at and hold must not be negative");
    fields.Check(repeat >= 1 && repeat <= 1000, "repeat must be from 1 to 1000");
    fields.Check(scatter >= 0 && scatter <= 1, "scatter must be from 0 to 1");
    fields.Check(std::abs(slide) <= 48 && std::abs(vibrato.y) <= 12, "a slide is at most 48 semitones, a vibrato 12");
    fields.Check(IsAudible(lowpass) && IsAudible(highpass), "a cut-off must be from 20 to 20000");
    fields.Check(resonance >= 0.5f && resonance <= 30, "resonance must be from 0.5 to 30");
    // A drone is synthesised at progress 0 throughout, where a slide has no effect.
    fields.Check(!drone || slide == 0, "a drone cannot slide");
    // Needed beside the limit on the whole sound, since a loop's length says nothing of its
    // layers.
    fields.Check(End() <= 2 * LongestClip, "this layer goes on for more than a minute");
}

float SoundLayer::End() const {
    // Notes are stored in the order of their steps, so the last one starts latest. Two rounds of 4
    // steps with a note on step 3 reach step 4 + 3 = 7. Scatter can delay a note by up to one more
    // step.
    const float lastStep = static_cast<float>(repeat - 1) * static_cast<float>(notes.stepCount) +
                           static_cast<float>(notes.notes.back().step);
    return at + (lastStep + scatter) * step + NoteLength();
}

void SoundRecipe::Describe(Fields& fields) {
    fields.Required("layers", layers);
    fields.Optional("echo", echo);
    fields.Optional("loop", loop);

    fields.Check(!layers.empty(), "a sound needs a layer");
    fields.Check(loop == 0 || loop >= 0.05f, "a loop lasts at least 0.05 s");
    fields.Check(IsLoop() || std::ranges::none_of(layers, &SoundLayer::drone), "a drone needs a loop");
    // A share below 1 makes each bounce weaker than the one before.
    fields.Check(echo.x >= 0 && echo.x <= 2 && echo.y >= 0 && echo.y < 1, "an echo is [up to 2 s, a share below 1]");
    fields.Check(Length() <= LongestClip, "a sound lasts at most 30 s");
}

float SoundRecipe::Length() const {
    if (IsLoop()) return loop;
    float end = 0;
    for (const SoundLayer& layer : layers) end = std::max(end, layer.End());
    // Leaves room for the last bounce: a delay of 0.25 s adds 1 s. A loop needs none, as its
    // echoes wrap round to its start.
    return end + echo.x * EchoCount;
}

} // namespace engine
