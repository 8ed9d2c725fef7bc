/*
 * Renders sprites, particles, telegraphs and trails, and reads back the colour at points of the
 * ground. Show loads the camera together with the nodes and steps one frame, and each later read
 * takes a new picture. The background has no red, so RedAt measures the effect alone.
 */
#include "engine/particles/ParticleEffect.h"
#include "engine/render/effects/Telegraph.h"
#include "engine/render/effects/TrailRenderer.h"
#include "support/EngineTest.h"
#include "support/Picture.h"

namespace engine {
namespace {

/// Looks straight down on a dark blue ground.
class EffectPixelsTest : public EngineTest {
protected:
    void Show(const std::string& nodes) {
        Load("- {position: [0, 20, 0], rotation: [90, 0, 0], Camera: {background: [0, 0, 0.4]}}\n" + nodes);
        Step();
    }

    static Color ColorAt(float x, float z) { return Picture().AtWorld({x, 0, z}); }
    static float RedAt(float x, float z) { return ColorAt(x, z).r; }
};

TEST_F(EffectPixelsTest, GlowGoesFromCoveringToAdding) {
    Show(R"(
- {position: [-2, 0, 0], SpriteRenderer: {look: Solid, color: [1, 0, 0, 0.5]}}
- {position: [2, 0, 0], SpriteRenderer: {look: Solid, color: [1, 0, 0, 0.5], glow: 1}}
)");
    // Covering at alpha 0.5 halves the blue behind it, 0.4 to 0.2. With glow 1 the same red is
    // added and the blue stays at 0.4.
    EXPECT_THAT(ColorAt(-2, 0), IsColor({0.5f, 0, 0.2f}, 0.02f));
    EXPECT_THAT(ColorAt(2, 0), IsColor({0.5f, 0, 0.4f}, 0.02f));
}

TEST_F(EffectPixelsTest, AGroundSpriteIsTintedAndLiesWithItsTopForward) {
    Show(R"(
- scale: 2
  SpriteRenderer: {sprite: {figures: [{circle: 0.3, at: [0.5, 0.5]}]}, size: 2, color: [1, 0.5, 0]}
)");
    // Scale 2 times size 2 makes the sprite 4 wide, so the figure at (0.5, 0.5) lies at (1, 1).
    // The two other points would be lit if an axis were flipped.
    EXPECT_THAT(ColorAt(1, 1), IsColor({1, 0.5f, 0}));
    EXPECT_EQ(RedAt(1, -1), 0);
    EXPECT_EQ(RedAt(-1, 1), 0);
}

TEST_F(EffectPixelsTest, AParticleChangesSizeAndColourOverItsLife) {
    Show(R"(
- ParticleEffect: {playOnWake: true, bursts: [1], look: Solid, size: 4, sizeOverLife: {linear: [[0, 0], [1, 1]]},
                   colorOverLife: [[1, 0, 0], [0, 1, 0]]}
)");
    // With the step in Show this makes 30 frames, half of the particle's life. Its size is then 4
    // * 0.5 = 2, so it ends 1 from its centre, between the two points read.
    Step(29);
    EXPECT_THAT(ColorAt(0.9f, 0), IsColor({0.5f, 0.5f, 0}, 0.02f));
    EXPECT_EQ(RedAt(1.1f, 0), 0);
}

TEST_F(EffectPixelsTest, AFogOpensFromItsMiddle) {
    Show(R"(
- name: Fog
  ParticleEffect: {playOnWake: true, looping: true, prewarm: true, rate: 4, direction: [1, 0, 0], speed: 4,
                   look: Solid, size: 1.5}
)");
    // Four particles a second at speed 4 are 1 apart, and at size 1.5 they overlap without gaps.
    // Prewarming has them in place after a single frame.
    EXPECT_EQ(RedAt(0.8f, 0), 1);
    Material& material = Find<ParticleEffect>("Fog").OwnMaterial();
    material.SetFloat("_Distance", 2.5f);
    material.SetFloat("_DistancePower", 0.2f);
    EXPECT_EQ(RedAt(0.8f, 0), 0);
    EXPECT_EQ(RedAt(3, 0), 1);
}

TEST_F(EffectPixelsTest, AnArcFillsOutwardWithinItsAngle) {
    Show("- {name: Arc, rotation: [0, 90, 0], ArcTelegraph: {}}");
    auto& arc = Find<ArcTelegraph>("Arc");
    arc.SetShape(90, 4);
    arc.SetFillAmount(0.5f);
    // The turn of 90 points the arc along +X. Half of radius 4 is filled, so 1.5 is in the strong
    // part and (2.5, 2), about 3.2 out and 39 degrees aside, in the faint part. (2, 2.5) is 51
    // degrees aside, past the half angle of 45.
    EXPECT_GT(RedAt(1.5f, 0), 0.5f);
    EXPECT_NEAR(RedAt(2.5f, 2), 0.35f, 0.1f);
    EXPECT_EQ(RedAt(2, 2.5f), 0);
    EXPECT_EQ(RedAt(4.3f, 0), 0);
}

TEST_F(EffectPixelsTest, ATrailFadesAndDoesNotBridgeAPause) {
    Show("- {name: Tip, TrailRenderer: {time: 0.5, width: 1}}");
    auto& trail = Find<TrailRenderer>("Tip");
    const auto moveTo = [&](float z) {
        trail.GetNode().SetPosition({0, 0, z});
        Step();
    };
    moveTo(2);
    EXPECT_GT(RedAt(0, 1), 0.9f);

    trail.SetEmitting(false);
    moveTo(4);
    trail.SetEmitting(true);
    // Gives the trail a frame at 4 with emission on before it moves, so the new piece begins there
    // and the stretch from 2 to 4 stays empty.
    moveTo(4);
    moveTo(6);
    EXPECT_EQ(RedAt(0, 3), 0);
    EXPECT_GT(RedAt(0, 5), 0.9f);
    RunFor(0.6);
    EXPECT_EQ(RedAt(0, 5), 0);
}

} // namespace
} // namespace engine
