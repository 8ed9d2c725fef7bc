/*
 * Sounds are defined as recipes simple enough that pitch, peak and loudness identify what is
 * playing. SoundTest loads the emitters and checks only their playing state, while HeardSoundTest
 * adds a recorder that captures the mix. A change needs a few frames to reach the mix, so Listen
 * lets those pass and throws their recording away before it measures.
 */
#include "engine/audio/SoundEmitter.h"
#include "engine/audio/SoundPlayer.h"
#include "support/EngineTest.h"
#include "support/SoundRecorder.h"

namespace engine {
namespace {

constexpr float Silence = 0.0001f;

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        // Beep lasts 0.01 + 0.98 + 0.01 = 1 s at 440 Hz. Hum loops at 220 Hz for Low and 880 Hz
        // for High, so the pitch alone tells the variants apart.
        Define("sounds", R"(
Beep:
  volume: 0.5
  parameters: [{name: Step, range: [0, 2], semitones: [0, 7, 12]}]
  layers: [{notes: A4, attack: 0.01, hold: 0.98, decay: 0.01}]
Hum:
  volume: 0.5
  fadeOut: 0.5
  distance: [10, 20]
  parameters: [{name: Kind}]
  variants:
    - {when: [Low], loop: 0.25, layers: [{notes: A3, drone: true}]}
    - {when: [High, 3], loop: 0.25, layers: [{notes: A5, drone: true}]}
PlaceHum: {like: Hum, parameters: [{name: Place, global: true}]}
Blast: {like: Beep, volume: 1, limit: 50}
)");
        Load(R"(
- {name: Ear}
- {name: Beep, SoundEmitter: {sound: Beep}, SoundPlayer: {}}
- {name: Hum, SoundEmitter: {sound: Hum}}
)");
        beep = Find<SoundEmitter>("Beep");
        hum = Find<SoundEmitter>("Hum");
    }

    Ref<SoundEmitter> beep;
    Ref<SoundEmitter> hum;
};

class HeardSoundTest : public SoundTest {
protected:
    /// What is heard after the latest change has had a moment to reach the mix.
    Recording Listen(double seconds = 0.1) {
        Step(3);
        // Taking the recording here empties it, so the result covers only the time that follows.
        recorder.Take();
        RunFor(seconds);
        return recorder.Take();
    }

    SoundRecorder recorder;
};

TEST_F(SoundTest, FollowsTheRealClockAndItsPitchWithoutADevice) {
    Time::SetScale(0);
    // Twelve semitones double the speed as well as the pitch, so the second round lasts half as
    // long. Game time stands still throughout, yet the sound must end within 0.05 s of its length.
    for (const auto [step, length] : {std::pair{0.0f, 1.0}, {2.0f, 0.5}}) {
        beep->SetFirstParameter(step);
        beep->Play();
        RunFor(length - 0.05);
        EXPECT_TRUE(beep->IsPlaying());
        RunFor(0.1);
        EXPECT_FALSE(beep->IsPlaying());
    }
}

TEST_F(HeardSoundTest, PitchClimbsWithItsParameterAndStaysAtTheTop) {
    // Values outside the range are held to its ends, and 1.2 takes the nearest step instead of a
    // pitch in between: seven semitones above 440 Hz is 659.3 Hz.
    for (const auto [step, pitch] : {std::pair{-5.0f, 440.0f}, {1.2f, 659.3f}, {2.0f, 880.0f}, {50.0f, 880.0f}}) {
        beep->SetFirstParameter(step);
        beep->Play();
        const Recording heard = Listen();
        EXPECT_NEAR(heard.Pitch(), pitch, 2);
        EXPECT_NEAR(heard.Peak(), 0.5f, 0.03f);
        // The beep has to run out before the next round, or two pitches would be heard together.
        RunFor(1);
    }
    EXPECT_LT(Listen().Peak(), Silence);
    EXPECT_EQ(recorder.PlayCount("Beep"), 4);
}

TEST_F(HeardSoundTest, MutingAndListenerVolumeEachSilenceWhatPlaysOn) {
    Mixer& mixer = Global<Mixer>();
    hum->Play();
    mixer.SetMuted(true);
    RunFor(0.2);
    // The recording has not been emptied since the hum began, so its very first moment must be
    // silent too.
    EXPECT_LT(recorder.Take().Peak(), Silence);

    mixer.SetMuted(false);
    mixer.SetListenerVolume(0);
    EXPECT_LT(Listen().Peak(), Silence);

    mixer.SetListenerVolume(1);
    EXPECT_GT(Listen().Peak(), 0.4f);
}

TEST_F(HeardSoundTest, PausingAndSuspendingKeepASoundsPlace) {
    for (const auto hold : {&Mixer::SetPaused, &Mixer::SetSuspended}) {
        beep->Play();
        RunFor(0.5);
        (Global<Mixer>().*hold)(true);
        hum->Play();
        // Two seconds are far more than the beep has left, so it can still be playing only if its
        // position was held.
        EXPECT_LT(Listen(2).Peak(), Silence);
        EXPECT_TRUE(beep->IsPlaying());

        // The hum was started during the hold and is removed before the release, so that only the
        // beep is measured afterwards.
        hum->Stop();
        (Global<Mixer>().*hold)(false);
        // The loudness of a sine is its peak divided by sqrt(2): 0.5 / 1.414 = 0.35.
        EXPECT_NEAR(Listen(0.3).Loudness(), 0.35f, 0.03f);
        RunFor(0.25);
        EXPECT_FALSE(beep->IsPlaying());
        EXPECT_LT(Listen().Peak(), Silence);
    }
}

TEST_F(HeardSoundTest, LabelsNumbersAndGlobalsChooseTheVariant) {
    const auto pitchOf = [this](SoundInstance& instance) {
        instance.Start();
        const float pitch = Listen().Pitch();
        instance.Stop();
        // The wait outlasts the 0.5 s fade-out, so one variant does not sound into the measurement
        // of the next.
        RunFor(0.6);
        return pitch;
    };
    SoundInstance instance(Asset<Sound>::Load("Hum"));
    instance.SetLabel("Kind", "High");
    EXPECT_NEAR(pitchOf(instance), 880, 2);
    // A label that no variant lists falls back to the first variant, which is Low.
    instance.SetLabel("Kind", "Unheard of");
    EXPECT_NEAR(pitchOf(instance), 220, 2);
    instance.SetParameter("Kind", 3);
    EXPECT_NEAR(pitchOf(instance), 880, 2);

    SoundInstance placed(Asset<Sound>::Load("PlaceHum"));
    EXPECT_NEAR(pitchOf(placed), 220, 2);
    Global<Mixer>().SetGlobalParameter("Place", 3);
    EXPECT_NEAR(pitchOf(placed), 880, 2);
}

TEST_F(HeardSoundTest, ALoopPlaysOnceOverAndFadesOutWhenStopped) {
    hum->Play();
    hum->Play();
    // Two loops on top of each other would peak near 1; the second Play must not add another.
    EXPECT_NEAR(Listen(1).Peak(), 0.5f, 0.03f);

    hum->Stop();
    EXPECT_FALSE(hum->IsPlaying());
    RunFor(0.2);
    // The emitter reports that it has stopped at once, although the fade goes on. About 0.24 s
    // into the 0.5 s fade the peak is 0.5 * (1 - 0.24 / 0.5) = 0.26.
    EXPECT_NEAR(Listen().Peak(), 0.26f, 0.05f);
    RunFor(0.2);
    EXPECT_LT(Listen().Peak(), Silence);
}

TEST_F(HeardSoundTest, FadesAsItsNodeLeavesTheListener) {
    Global<Mixer>().SetListener(Find("Ear"));
    hum->Play();
    // Hum has the distances 10 and 20: full volume up to the first, none from the second, and half
    // at 15.
    for (const auto [distance, peak] : {std::pair{9.0f, 0.5f}, {15.0f, 0.25f}, {21.0f, 0.0f}}) {
        hum->GetNode().SetPosition({0, 0, distance});
        EXPECT_NEAR(Listen().Peak(), peak, 0.02f);
    }
}

TEST_F(HeardSoundTest, AClipOutlivesItsNodeButALoopDoesNot) {
    hum->Play();
    Step(5);
    beep->Play();
    beep->GetNode().Destroy();
    hum->GetNode().Destroy();
    // This covers the hum's fade-out but not the beep's full second, so only the beep is left to
    // hear.
    RunFor(0.6);
    const Recording heard = Listen();
    EXPECT_NEAR(heard.Pitch(), 440, 2);
    EXPECT_NEAR(heard.Peak(), 0.5f, 0.03f);
    RunFor(0.3);
    EXPECT_LT(Listen().Peak(), Silence);
}

TEST_F(HeardSoundTest, OnlyTheNewestPlaysOverlap) {
    for (int i = 0; i < 10; ++i) Find<SoundPlayer>("Beep").PlayOnce(Asset<Sound>::Load("Beep"), 0.2f);
    // Ten are started but four overlap, each with a peak of 0.2 * 0.5 = 0.1.
    EXPECT_NEAR(Listen().Peak(), 4 * 0.2f * 0.5f, 0.03f);
}

TEST_F(HeardSoundTest, AFloodOfLoudSoundsNeitherClipsNorUsesUpTheChannels) {
    for (int i = 0; i < 300; ++i) Find<SoundPlayer>("Beep").PlayOnce(Asset<Sound>::Load("Blast"));
    RunFor(1.5);
    const Recording heard = recorder.Take();
    EXPECT_LE(heard.Peak(), 1.0001f); // The limiter holds full scale, give or take its rounding.
    EXPECT_GT(heard.Peak(), 0.5f);

    // An ordinary sound must still find a channel once the flood has ended.
    beep->Play();
    EXPECT_NEAR(Listen().Pitch(), 440, 2);
}

} // namespace
} // namespace engine
