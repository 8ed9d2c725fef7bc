#include <fmt/core.h>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/quality/PerfomanceOptimizator.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class OneShotQuality : public EngineTest {};

TEST_F(OneShotQuality, HalfASecondInItPicksShadowsAndWaterByTheFrameRateAndThenKeepsThem) {
    struct Case {
        int fps;
        bool shadows;
        const char* water;
    };
    // At 42 a second the measure must be of the level's own pace, not still near the 60 it starts from.
    const Case cases[] = {{60, true, "Water"}, {42, false, "FlatWater"}, {30, false, "FlatWater"}};
    for (const Case& c : cases) {
        // Each starts opposite to what it should end with.
        Load(fmt::format(R"(
- {{name: Sun, Light: {{shadows: {}}}}}
- {{name: Sea, MeshRenderer: {{model: Sea, material: {}}}}}
- name: Pick
  PerfomanceOptimizator:
    directionalLight: Sun
    waterRenderer: Sea
    lowQualitySettings: {{showShadows: false, waterMaterial: FlatWater}}
    highQualitySettings: {{showShadows: true, waterMaterial: Water}})",
                         !c.shadows, c.shadows ? "FlatWater" : "Water"));
        const Light& sun = Find<Light>("Sun");
        const MeshRenderer& sea = Find<MeshRenderer>("Sea");
        const double frame = 1.0 / c.fps;

        Step(c.fps * 4 / 10, frame);
        EXPECT_EQ(sun.shadows, !c.shadows) << c.fps;

        Step(c.fps * 5 / 10, frame);
        EXPECT_EQ(sun.shadows, c.shadows) << c.fps;
        EXPECT_EQ(sea.SharedMaterial(), Asset<Material>::Load(c.water)) << c.fps;

        // Once only: a later change of speed changes nothing.
        Step(c.fps * 2, c.shadows ? 1.0 / 20 : 1.0 / 90);
        EXPECT_EQ(sun.shadows, c.shadows) << c.fps;
    }
}

} // namespace
} // namespace game
