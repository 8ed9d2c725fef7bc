/*
 * Opens the map with real taps, moves simulated fingers over it and reads the outcome from the
 * map's camera and the joystick. The map button stays inactive until the save says the main goal
 * tutorial is completed, so a test sets that flag before it calls `OpenMap`. Panning shows in the
 * camera's position and pinching in its orthographic size, which lets the tests tell the two
 * gestures apart.
 */
#include "engine/canvas/widgets/Joystick.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/foundation/JoystickSystem.h"
#include "game/ui/map/MapCameraController.h"
#include "game/ui/map/MapUI.h"
#include "support/PlayTest.h"

namespace game {
namespace {

class Map : public PlayTest {
protected:
    static const Camera& MapCamera() { return MapCameraController::Instance()->MapCamera(); }
    static Vec3 CameraAt() { return MapCamera().GetNode().Position(); }
    static bool JoystickShown() { return JoystickSystem::Instance()->MainJoystick().IsVisible(); }
    // Takes fractions of the screen, so (0.5, 0.5) is the middle at any resolution.
    static Vec2 ScreenAt(float x, float y) { return Vec2(Screen::Size()) * Vec2(x, y); }

    void OpenMap() {
        Do("tap MapButton");
        RunFor(0.6);
    }
    /// Two fingers from these distances apart, across the middle of the screen, to those.
    void Pinch(float from, float to, int frames = 6) {
        // The fingers stand symmetrically about the middle: a distance of 0.2 puts them at x 0.4
        // and 0.6.
        Press(ScreenAt(0.5f - from / 2, 0.5f), 0);
        Press(ScreenAt(0.5f + from / 2, 0.5f), 1);
        for (int i = 1; i <= frames; ++i) {
            // Counting from 1 makes the last step land exactly on `to`: from 0.1 to 0.9 in 2
            // frames gives 0.5, then 0.9.
            const float gap = from + (to - from) * static_cast<float>(i) / static_cast<float>(frames);
            Move(ScreenAt(0.5f - gap / 2, 0.5f), 0);
            Move(ScreenAt(0.5f + gap / 2, 0.5f), 1);
        }
        Release(ScreenAt(0.5f - to / 2, 0.5f), 0);
        Release(ScreenAt(0.5f + to / 2, 0.5f), 1);
    }
};

TEST_F(Map, TheButtonWaitsForTheMainGoalAndTheMapSeesTheLevelFromAboveOverThePlayer) {
    Boot("[]");
    EXPECT_FALSE(Find("MapButton").IsActive());
    // Set while the level is running, so the button has to react to the change itself and not just
    // read the flag at start.
    Save().QuestsData.MainGoalTutorialCompleted.SetValue(true);
    EXPECT_TRUE(Find("MapButton").IsActive());

    PutPlayerAt({4, 0, -4});
    RunFor(0.2);
    OpenMap();
    EXPECT_EQ(Camera::Shown(), &MapCamera());
    EXPECT_NEAR(CameraAt().x, Player().Position().x, 0.01f);
    EXPECT_NEAR(CameraAt().z, Player().Position().z, 0.01f);
    EXPECT_GT(CameraAt().y, Find("MapMarker").Position().y);
    EXPECT_FALSE(JoystickShown());

    Do("tap CloseMap");
    RunFor(0.6);
    EXPECT_NE(Camera::Shown(), &MapCamera());
    EXPECT_TRUE(JoystickShown());
    EXPECT_FALSE(Find("MapContent").IsActive());
}

TEST_F(Map, OneFingerPansTheWorldAlongAndThreeDoNothing) {
    preparedSave.QuestsData.MainGoalTutorialCompleted.SetValue(true);
    Boot("[]");
    OpenMap();
    const Vec3 start = CameraAt();
    const float size = MapCamera().orthographicSize;
    Drag(ScreenAt(0.3f, 0.5f), ScreenAt(0.7f, 0.5f));
    const Vec3 right = CameraAt();
    // The finger goes right and the camera goes left, so the world follows the finger.
    EXPECT_LT(right.x, start.x - 1);
    EXPECT_NEAR(right.z, start.z, 0.01f);
    EXPECT_EQ(right.y, start.y);

    Drag(ScreenAt(0.5f, 0.3f), ScreenAt(0.5f, 0.7f));
    EXPECT_LT(CameraAt().z, right.z - 1);
    // The next drag starts from no movement, wherever the last one ended.
    const Vec3 before = CameraAt();
    // The last drag ended at (0.5, 0.7). If that point were still remembered, this press far away
    // from it would make the map jump.
    Press(ScreenAt(0.9f, 0.9f));
    Release(ScreenAt(0.9f, 0.9f));
    EXPECT_EQ(CameraAt(), before);

    // All three fingers move by the same (0.1, 0.2), which would show up as a pan if only one of
    // them were followed.
    for (int finger = 0; finger < 3; ++finger) Press(ScreenAt(0.2f + 0.3f * finger, 0.4f), finger);
    for (int finger = 0; finger < 3; ++finger) Move(ScreenAt(0.3f + 0.3f * finger, 0.6f), finger);
    EXPECT_EQ(CameraAt(), before);
    EXPECT_EQ(MapCamera().orthographicSize, size);
}

TEST_F(Map, SpreadingFingersComesCloserAndThePinchStaysWithinItsRange) {
    preparedSave.QuestsData.MainGoalTutorialCompleted.SetValue(true);
    Boot("[]");
    OpenMap();
    const float start = MapCamera().orthographicSize;
    // A small change keeps the size inside its range, so the reverse pinch can bring it back to
    // where it started.
    Pinch(0.2f, 0.22f);
    const float closer = MapCamera().orthographicSize;
    EXPECT_LT(closer, start);
    Pinch(0.22f, 0.2f);
    EXPECT_NEAR(MapCamera().orthographicSize, start, 0.5f);

    // Big jumps in only two steps push past the limits, and the size must then equal the limit
    // exactly.
    Pinch(0.1f, 0.9f, 2);
    EXPECT_EQ(MapCamera().orthographicSize, MapCameraController::MinSize);
    Pinch(0.9f, 0.1f, 2);
    Pinch(0.9f, 0.1f, 2);
    EXPECT_EQ(MapCamera().orthographicSize, MapCameraController::MaxSize);
}

} // namespace
} // namespace game
