/*
 * Checks the conversions and the view test of a camera 10 above the ground that looks straight
 * down, with +z up the screen, first in perspective and then orthographic.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
    Screen::SetSize({500, 1000});
    Load("[{name: Eye, position: [0, 10, 0], rotation: [90, 0, 0], Camera: {fieldOfView: 90, orthographicSize: 20}}]");
    Camera& camera = Find<Camera>("Eye");
    // At depth 10 a view of 90 degrees reaches 10 upward and, at half the width, 5 sideways. So
    // 2.5 of 5 gives 0.75, and -5 of 10 gives 0.25.
    EXPECT_THAT(camera.WorldToViewport({2.5f, 0, -5}), IsNear({0.75f, 0.25f, 10}));
    EXPECT_THAT(camera.WorldToScreen({2.5f, 5, 0}), IsNear({500, 500, 5}, 0.01f));
    EXPECT_THAT(camera.ViewportToWorld({0, 1, 10}), IsNear({-5, 0, 10}));
    EXPECT_LT(camera.WorldToScreen({0, 11, 0}).z, 0);
    EXPECT_TRUE(camera.Sees({{5.5f, 0, 0}, Vec3(1)}));
    EXPECT_FALSE(camera.Sees({{7, 0, 0}, Vec3(1)}));
    EXPECT_FALSE(camera.Sees({{0, 15, 0}, Vec3(1)}));

    camera.orthographic = true;
    // The reach is now 20 by 10 at every depth, so 5 of 10 and 10 of 20 both give 0.75.
    EXPECT_THAT(camera.WorldToViewport({5, -30, 10}), IsNear({0.75f, 0.75f, 40}));
    EXPECT_TRUE(camera.Sees({{7, 0, 0}, Vec3(1)}));
}

} // namespace
} // namespace engine
