/*
 * Checks how many particles an effect holds at given times, where they fly and when it counts as
 * playing. Make builds a scene with one effect from a string of fields, and the tests then advance
 * time in chosen steps and compare counts or positions with values worked out by hand. Since
 * emission and motion have to agree with those values at different frame lengths, the sizes of the
 * steps are part of what is tested.
 */
#include "engine/particles/ParticleEffect.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;

class ParticleEffectTest : public EngineTest {
protected:
    ParticleEffect& Make(const std::string& fields, const std::string& node = "") {
        // The fields go inside the effect and the node text beside it, which is how a test adds a
        // rotation, a scale or children.
        Load("- {name: Effect, ParticleEffect: {" + fields + "}, " + node + "}");
        return Find<ParticleEffect>("Effect");
    }
};

TEST_F(ParticleEffectTest, PlaysItsBurstsOnTimeAndEndsWithItsLastParticle) {
    // With the delay the bursts come at 0.2 and 0.7 and their particles die at 1.2 and 1.7. The
    // counts are read at 0.1, 0.3, 0.8 and 1.3, and at 1.8 nothing is left.
    ParticleEffect& effect = Make("delay: 0.2, bursts: [3, [0.5, 2]], life: 1");
    RunFor(0.5);
    EXPECT_FALSE(effect.IsPlaying());

    effect.Play();
    for (const auto& [wait, count] : {std::pair{0.1, 0}, {0.2, 3}, {0.5, 5}, {0.5, 2}}) {
        RunFor(wait);
        EXPECT_EQ(effect.ParticleCount(), count);
        EXPECT_TRUE(effect.IsPlaying());
    }
    RunFor(0.5);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, PlayingAgainRepeatsABurstButLeavesALoopAlone) {
    // A second Play adds another four to an effect that does not loop, while a running loop
    // ignores it.
    for (const auto& [looping, count] : {std::pair{"false", 8}, {"true", 4}}) {
        ParticleEffect& effect = Make(fmt::format("looping: {}, bursts: [4]", looping));
        for (int i = 0; i < 2; ++i) {
            effect.Play();
            RunFor(0.2);
        }
        EXPECT_EQ(effect.ParticleCount(), count) << looping;
    }
}

TEST_F(ParticleEffectTest, EmitsTheSameAtAnyFrameRateUpToItsLimit) {
    const std::string fields = "playOnWake: true, looping: true, duration: 0.25, rate: 10, bursts: [[0.1, 2]], life: 9";
    for (const int frames : {4, 120}) {
        ParticleEffect& effect = Make(fields + ", maxParticles: 30");
        // With 4 frames each one lasts 0.2625 seconds, longer than a whole loop of 0.25, so a
        // single frame has to emit across the end of a loop.
        Step(frames, 1.05 / frames);
        // The rate gives 11 in 1.05 seconds. The burst of 2 comes at 0.1, 0.35, 0.6 and 0.85, and
        // the next would be at 1.1.
        EXPECT_EQ(effect.ParticleCount(), 11 + 4 * 2) << frames;
        RunFor(2);
        // Two more seconds would take the count well past 30, and with a life of 9 nothing has
        // died yet, so only the limit holds it there.
        EXPECT_EQ(effect.ParticleCount(), 30);
    }
}

TEST_F(ParticleEffectTest, AWarmFogStoppedAtSpeedThinsOutQuicklyAndAClearedOneAtOnce) {
    ParticleEffect& fog = Make("looping: true, prewarm: true, rate: 5, life: 4");
    fog.Play();
    Step();
    // Prewarming starts the loop in its steady state: 5 a second for 4 seconds of life.
    EXPECT_EQ(fog.ParticleCount(), 20);

    fog.SetSimulationSpeed(8);
    fog.Stop();
    EXPECT_FALSE(fog.IsPlaying());
    RunFor(0.25);
    // At speed 8 a quarter of a second ages the particles by 2 seconds, half their life, so half
    // of the 20 are gone. Stopping ends the emission but leaves living particles to finish.
    EXPECT_EQ(fog.ParticleCount(), 10);
    fog.Clear();
    Step();
    EXPECT_EQ(fog.ParticleCount(), 0);
}

TEST_F(ParticleEffectTest, ReachesItsChildrenUnlessToldNotTo) {
    ParticleEffect& parent = Make("looping: true", "children: [{name: Child, ParticleEffect: {looping: true}}]");
    const ParticleEffect& child = Find<ParticleEffect>("Child");
    parent.Play(Children::Excluded);
    EXPECT_FALSE(child.IsPlaying());
    // The parent is already playing here, and already stopped at the last Stop below; both calls
    // must still reach the child.
    parent.Play();
    parent.Stop(Children::Excluded);
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleEffectTest, OnlyALoopGoesOnAfterItsNodeWasOff) {
    for (const bool looping : {false, true}) {
        ParticleEffect& effect = Make(fmt::format("looping: {}, bursts: [4]", looping));
        effect.Play();
        Step();
        effect.GetNode().SetActive(false);
        // Switching the node off removes the particles at once, before any Step.
        EXPECT_EQ(effect.ParticleCount(), 0);
        Step();
        effect.GetNode().SetActive(true);
        Step();
        // The loop starts over and repeats its burst; the other effect is not resumed.
        EXPECT_EQ(effect.ParticleCount(), looping ? 4 : 0);
    }
}

TEST_F(ParticleEffectTest, FliesAsItsForcesSay) {
    // The distances follow from exact motion over one second. Speed 3 against gravity 10 gives 3 -
    // 5 = -2, and speed 4 with drag 2 gives 4 / 2 * (1 - e^-2) = 1.729. In the fourth case the
    // scale doubles both the flight and the fall, but only the flight turns with the node. On the
    // disc, outward -2 brings a particle from radius 2 to the centre in a second, whatever its
    // angle.
    const struct {
        const char* fields;
        const char* node;
        Vec3 afterOneSecond;
    } cases[] = {
        {"speed: 3, gravity: 10", "", {0, -2, 0}},
        {"speed: 4, drag: 2, direction: [2, 0, 0]", "", {1.729f, 0, 0}},
        {"gravity: 8, drag: 2", "", {0, -2.271f, 0}},
        {"speed: 1, direction: [0, 0, 1], gravity: 2", "rotation: [0, 90, 0], scale: 2", {2, -2, 0}},
        {"speed: 1, upright: true", "rotation: [90, 0, 0]", {0, 1, 0}},
        {"shape: Disc, radius: 2, outward: -2, orbit: 90, speed: 1", "", {0, 1, 0}},
    };
    for (const auto& [fields, node, afterOneSecond] : cases) {
        const ParticleEffect& effect = Make(fmt::format("playOnWake: true, bursts: [1], life: 2, {}", fields), node);
        Step(10, 0.1);
        EXPECT_THAT(effect.ParticlePositions(), ElementsAre(IsNear(afterOneSecond))) << fields;
    }
}

TEST_F(ParticleEffectTest, LeavesAnEvenTrailOverDistanceButNoneOverAJump) {
    ParticleEffect& effect = Make("playOnWake: true, looping: true, ratePerUnit: 1, life: 9");
    Step();
    // The first move leaves marks at 1 and 2 and carries half a unit over, so the second adds just
    // the one at 3. The move to 50 counts as a jump.
    for (const float x : {2.5f, 3.5f, 50.0f}) {
        effect.GetNode().SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_THAT(effect.ParticlePositions(), ElementsAre(IsNear({1, 0, 0}), IsNear({2, 0, 0}), IsNear({3, 0, 0})));
}

TEST_F(ParticleEffectTest, LocalParticlesGoWithTheNode) {
    ParticleEffect& effect = Make("playOnWake: true, bursts: [1], space: Local");
    Step();
    effect.GetNode().SetPosition({5, 0, 0});
    EXPECT_THAT(effect.ParticlePositions(), ElementsAre(IsNear({5, 0, 0})));
}

TEST_F(ParticleEffectTest, StaysInsideItsBounds) {
    ParticleEffect& effect = Make(
        "playOnWake: true, looping: true, rate: 60, radius: [0, 1], speed: 5, cone: 90, outward: 3, gravity: 20, "
        "drag: 1, orbit: 200, sway: 1, size: 0",
        "scale: [1, 2, 3]");
    RunFor(1);
    // Particles already out stay behind while new ones start 200 units away, so the bounds have to
    // cover both groups.
    effect.GetNode().SetPosition({200, 0, 0});
    Step(5);
    const Bounds bounds = *effect.WorldBounds();
    EXPECT_THAT(effect.ParticlePositions(), Each(testing::Truly([&](Vec3 point) { return bounds.Contains(point); })));
}

TEST_F(ParticleEffectTest, LeavesTheGamesRandomNumbersAlone) {
    const float first = Random::Value();
    // Restart brings the random sequence back to its beginning, so a single draw by the effect
    // would change the value compared below.
    Restart();
    Make("playOnWake: true, bursts: [20], size: [1, 2]");
    Step();
    EXPECT_EQ(Random::Value(), first);
}

} // namespace
} // namespace engine
