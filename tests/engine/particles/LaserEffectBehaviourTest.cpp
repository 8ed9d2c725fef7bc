/*
 * Checks that a laser's line, texture and child effects follow what its ray meets, and that
 * switching it off lasts. The fixture builds a laser facing a wall whose front is at z = 4; the
 * tests turn or switch the laser and step before reading the line again.
 */
#include "engine/particles/LaserEffectBehaviour.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class LaserEffectBehaviourTest : public EngineTest {
protected:
    LaserEffectBehaviourTest() {
        Load(R"(
- {name: Wall, position: [1, 0, 5], BoxCollider: {size: [2, 2, 2]}}
- name: Laser
  position: [1, 0, 0]
  LineRenderer: {enabled: false}
  LaserEffectBehaviour: {hitEffect: Impact, hitOffset: 0.5, maxLength: 10, mainTextureLength: 2}
  children:
    - {name: Muzzle, ParticleEffect: {looping: true}}
    - {name: Impact, ParticleEffect: {looping: true}}
)");
    }

    LineRenderer& Line() const { return Find<LineRenderer>("Laser"); }
    bool IsPlaying(std::string_view name) const { return Find<ParticleEffect>(name).IsPlaying(); }
};

TEST_F(LaserEffectBehaviourTest, EndsAtTheFirstSolidOrAtItsFullLength) {
    Step();
    EXPECT_TRUE(Line().IsEnabled());
    EXPECT_THAT(Line().Point(1), IsNear({1, 0, 4}, 0.01f));
    // The texture repeats by length times mainTextureLength: 4 * 2 = 8.
    EXPECT_NEAR(Line().OwnMaterial().GetTextureScale("_MainTex").x, 8, 0.02f);
    // The impact sits hitOffset in front of the wall, 4 - 0.5, and faces back along its normal.
    EXPECT_THAT(Find("Impact").Position(), IsNear({1, 0, 3.5f}, 0.01f));
    EXPECT_THAT(Find("Impact").Forward(), IsNear({0, 0, -1}, 0.01f));
    EXPECT_TRUE(IsPlaying("Impact"));

    Find("Laser").SetRotation(Euler({0, 90, 0}));
    Step();
    // Turned to face +x the ray meets nothing, so the line runs its full 10 units from x = 1.
    EXPECT_THAT(Line().Point(1), IsNear({11, 0, 0}));
    EXPECT_FALSE(IsPlaying("Impact"));
    EXPECT_TRUE(IsPlaying("Muzzle"));
}

TEST_F(LaserEffectBehaviourTest, StaysOffUntilPreparedAgain) {
    auto& laser = Find<LaserEffectBehaviour>("Laser");
    for (int round = 0; round < 2; ++round) {
        laser.DisablePrepare();
        // The steps show that the laser's own update does not switch it on again.
        Step(2);
        EXPECT_FALSE(Line().IsEnabled() || IsPlaying("Muzzle") || IsPlaying("Impact"));
        laser.EnablePrepare();
        // Takes effect at once, without a Step in between.
        EXPECT_TRUE(Line().IsEnabled() && IsPlaying("Muzzle"));
        Step();
    }
}

} // namespace
} // namespace engine
