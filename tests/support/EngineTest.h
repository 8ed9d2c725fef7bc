#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/platform/Files.h"

namespace engine {

/// A running application on a virtual clock, with the real content and an empty data folder. A test fails when it
/// ends with a logged error that it did not expect.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameTime = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Replaces the scene with this YAML list of nodes. No frame runs.
    void Load(const std::string& nodes);
    /// Adds definitions to a content folder, for this run of the application.
    void Define(std::string_view folder, const std::string& yaml);

    void Step(int frames = 1, double frameTime = FrameTime);
    /// Runs frames for this much real time.
    void RunFor(double seconds);
    /// Runs frames until the condition holds; false when it still does not after `seconds`.
    [[nodiscard]] bool RunUntil(const Callback<bool()>& condition, double seconds = 10);

    // Fingers on the screen, in pixels from its bottom left. Each press, move and release takes one frame.
    void Press(Vec2 pixel, int finger = 0);
    void Move(Vec2 pixel, int finger = 0);
    void Release(Vec2 pixel, int finger = 0);
    void Tap(Vec2 pixel, int finger = 0);
    /// Taps the middle of a canvas element, and so whatever covers it there.
    void Tap(std::string_view path);
    /// Presses, moves evenly over this many frames and lets go.
    void Drag(Vec2 from, Vec2 to, int frames = 6);

    /// Starts a coroutine that is owned by the test.
    TaskHandle Start(Task<> task) { return owner.StartTask(std::move(task)); }

    /// Throws when there is no such node.
    Node& Find(std::string_view path) const;
    template <class T>
    T& Find(std::string_view path) const {
        return Find(path).RequireComponent<T>();
    }

    /// Ends the application as closing its window would.
    void Quit();
    /// Quits if need be, then starts a new application on the same data folder, with the wall clock going on.
    void Restart();

    /// Accounts for one error that has been logged, and which must contain this text.
    void ExpectError(std::string_view text);
    /// How many logged lines contain this text.
    int CountLogged(std::string_view text) const;

    TemporaryFolder dataFolder;
    std::optional<Application> application;
    VirtualClock* clock = nullptr;
    /// The wall clock at the next start.
    LocalTime wallClock;
    /// Owns the test's own subscriptions, tweens and tasks.
    TaskOwner owner;

private:
    int expectedErrors = 0;
};

/// `EXPECT_THAT(position, IsNear(Vec3(1, 2, 3)))`.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 0.001f);

} // namespace engine

namespace glm {
void PrintTo(const vec3& v, std::ostream* out);
}
