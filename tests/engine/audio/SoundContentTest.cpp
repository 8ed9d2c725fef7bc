/*
 * The first test synthesizes every variant of every sound in the content library and checks its
 * level and its loop seam. The other two define recipes of their own to check the timing and pitch
 * of notes and the reasons given when a recipe is refused.
 */
#include "engine/audio/Sound.h"
#include "engine/audio/Synthesizer.h"
#include "engine/platform/SoundDevice.h"
#include "support/EngineTest.h"
#include "support/SoundRecorder.h"

namespace engine {
namespace {

using SoundContent = EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// How far the step from the last sample to the first exceeds the steps around it.
float ClickAtSeam(const std::vector<float>& samples) {
    // The largest of the 199 steps at either end is what the waveform does anyway; only the excess
    // at the seam would be heard as a click. With steps of up to 0.01, a jump of 0.05 gives 0.04,
    // and a smooth seam gives zero or less. At least 200 samples are required, or the indices
    // leave the vector.
    float usual = 0;
    for (std::size_t i = 1; i < 200; ++i) {
        usual = std::max({usual, std::abs(samples[i] - samples[i - 1]),
                          std::abs(samples[samples.size() - i] - samples[samples.size() - i - 1])});
    }
    return std::abs(samples.front() - samples.back()) - usual;
}

TEST_F(SoundContent, EverySoundIsAudibleSoftAndFreeOfClicks) {
    const auto names = Global<ContentLibrary>().Names(Sound::Folder);
    // Without any names the loop below would pass without checking anything.
    ASSERT_FALSE(names.empty());
    for (const std::string_view name : names) {
        const auto sound = Asset<Sound>::Load(name);
        for (const Sound::Variant& variant : sound->variants) {
            SCOPED_TRACE(fmt::format("{} {}", name, variant.when.empty() ? "" : variant.when.front()));
            const Recording clip{Synthesize(variant.recipe)};
            // The synthesized samples do not include these two volumes, so the limits are applied
            // to the product.
            const float volume = sound->volume * variant.volume;
            EXPECT_GT(clip.Loudness() * volume, 0.003f);
            EXPECT_LE(clip.Peak() * volume, 0.7f);
            EXPECT_LT(ClickAtSeam(clip.samples), 0.005f);
        }
    }
}

TEST_F(SoundContent, NotesFallOnTheirStepsAtTheirPitch) {
    Define("sounds", "Tune: {layers: [{notes: C4 - F#5 Bb3, step: 0.2, hold: 0.1, decay: 0.05}]}");
    const std::vector<float> samples = Synthesize(Asset<Sound>::Load("Tune")->variants.front().recipe);

    auto step = samples.begin();
    for (const float pitch : {261.6f, 0.0f, 740.0f, 233.1f}) {
        // Hold and decay take 0.15 s of each 0.2 s step, so the first 0.1 s contains one note
        // alone. The dash is a rest, for which the pitch is 0.
        EXPECT_NEAR(Recording({step, step + SoundDevice::SampleRate / 10}).Pitch(), pitch, 1);
        // The samples may end before the last step is full, and an iterator must not move past the
        // end.
        step += std::min<std::ptrdiff_t>(SoundDevice::SampleRate / 5, samples.end() - step);
    }
}

TEST_F(SoundContent, FaultyRecipesAreRefusedWithTheReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"{layers: [{notes: C4 H4}]}", "'H4' is not a note"},
        {"{layers: [{wave: Bell}]}", "needs notes"},
        {"{layers: []}", "needs a layer"},
        {"{layers: [{notes: C4, drone: true}]}", "needs a loop"},
        {"{layers: [{notes: C4, decay: 45}]}", "at most 30 s"},
        {"{layers: [{wave: Noise, lowpass: 30000}]}", "cut-off"},
        {"{variants: [{when: [A], layers: [{notes: C4}]}]}", "exactly one parameter"},
        {"{variants: [], parameters: [{name: Kind}]}", "must not be empty"},
    };
    for (const auto& [definition, reason] : cases) {
        Define("sounds", "Faulty: " + definition);
        EXPECT_THAT([] { Asset<Sound>::Load("Faulty"); }, ThrowsMessage<ContentError>(HasSubstr(reason)));
    }
}

} // namespace
} // namespace engine
