/*
 * Runs a whole application inside a test, frame by frame, on a virtual clock that Step advances
 * before each frame. The finger helpers queue an event and then step once, so that a frame handles
 * it before the next one is queued. Restart gives the clock to the new application and keeps a
 * plain pointer to it, which is good until Quit. The data folder and the wall clock time outlive
 * the application, so a restarted one finds its files and a later hour.
 */
#include "support/EngineTest.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/input/Input.h"

namespace engine {

EngineTest::EngineTest() : wallClock(*CalendarTime{2026, 12, 18, 20, 30, 0}.ToLocalTime()) {
    // The log is cleared before the application starts, so errors from its own start count against
    // this test and those of earlier tests do not.
    Log::Reset();
    Restart();
}

EngineTest::~EngineTest() {
    // Quitting comes first so that errors logged during shutdown are counted too.
    Quit();
    EXPECT_EQ(Log::ErrorCount(), expectedErrors) << "errors were logged that the test did not expect";
}

void EngineTest::Load(const std::string& nodes) {
    // A block list that begins with a dash must start on a line below its key. A flow list such as
    // [] can follow the key directly.
    Define(Scene::Folder, (nodes.starts_with('-') ? "Inline_Scene:\n" : "Inline_Scene: ") + nodes);
    Scene::LoadNow("Inline_Scene");
}

void EngineTest::Define(std::string_view folder, const std::string& yaml) {
    Global<ContentLibrary>().Define(folder, yaml, "test.yaml");
}

void EngineTest::Step(int frames, double frameTime) {
    for (int i = 0; i < frames; ++i) {
        clock->Advance(frameTime);
        application->RunFrame();
    }
}

void EngineTest::RunFor(double seconds) {
    Step(RoundToInt(seconds / FrameTime));
}

bool EngineTest::RunUntil(const Callback<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once more at the end, so it may be called
    // again after it has held. Ten seconds allow at most 600 frames, and a condition that already
    // holds runs none.
    for (int frames = RoundToInt(seconds / FrameTime); frames > 0 && !condition(); --frames) Step();
    return condition();
}

void EngineTest::Press(Vec2 pixel, int finger) {
    Input::QueuePress(pixel, finger);
    Step();
}

void EngineTest::Move(Vec2 pixel, int finger) {
    Input::QueueMove(pixel, finger);
    Step();
}

void EngineTest::Release(Vec2 pixel, int finger) {
    Input::QueueRelease(pixel, finger);
    Step();
}

void EngineTest::Tap(Vec2 pixel, int finger) {
    Press(pixel, finger);
    Release(pixel, finger);
}

void EngineTest::Tap(std::string_view path) {
    const auto spanned = canvas::ScreenRect(Find(path));
    if (!spanned) throw std::logic_error(fmt::format("'{}' has no place on the screen", path));
    Tap(spanned->Center());
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // With 6 frames the moves land at 1/6, 2/6 and so on up to 6/6, so the last one is exactly at
    // the target before the finger lifts.
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Release(to);
}

Node& EngineTest::Find(std::string_view path) const {
    Node* node = Scene::Find(path);
    if (!node) throw std::logic_error(fmt::format("the scene has no node '{}'", path));
    return *node;
}

void EngineTest::Quit() {
    if (!application) return;
    // The application owns the clock, so the time must be read before the application is
    // destroyed.
    wallClock = clock->LocalNow();
    application.reset();
    clock = nullptr;
}

void EngineTest::Restart() {
    Quit();
    auto virtualClock = std::make_unique<VirtualClock>(wallClock);
    // The pointer is taken here because the next statement moves the ownership away.
    clock = virtualClock.get();
    application.emplace(ApplicationOptions{dataFolder.Path(), DefaultContentFolder()},
                        Platform{.clock = std::move(virtualClock)});
}

void EngineTest::ExpectError(std::string_view text) {
    // One call accounts for one error, so an error that is logged twice needs two calls.
    ++expectedErrors;
    EXPECT_TRUE(std::ranges::any_of(Log::Recent(),
                                    [text](const LogLine& line) {
                                        return line.level == LogLevel::Error &&
                                               line.text.find(text) != std::string::npos;
                                    }))
        << "no logged error contains: " << text;
}

int EngineTest::CountLogged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        Log::Recent(), [text](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    using testing::FloatNear;
    using testing::ResultOf;
    return testing::AllOf(ResultOf(
                              "x", [](Vec3 v) { return v.x; }, FloatNear(expected.x, tolerance)),
                          ResultOf(
                              "y", [](Vec3 v) { return v.y; }, FloatNear(expected.y, tolerance)),
                          ResultOf("z", [](Vec3 v) { return v.z; }, FloatNear(expected.z, tolerance)));
}

} // namespace engine

// It stands in the glm namespace because GoogleTest finds a printer through the namespace of the
// printed type.
void glm::PrintTo(const vec3& v, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}
