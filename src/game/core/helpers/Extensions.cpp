/*
 * Holds the longer helpers for layout, routines, timestamps, tweens, navigation and camera tests.
 * They keep no state of their own between calls.
 */
#include "game/core/helpers/Extensions.h"

#include "engine/canvas/RectTransform.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {

// Takes the handles by value, so that the coroutine owns them while it is suspended. The routines
// already run side by side, so awaiting them in turn lasts about as long as the slowest, not as
// long as their sum.
Task<> WaitForEach(std::vector<TaskHandle> routines) {
    for (const TaskHandle routine : routines) co_await routine;
}

} // namespace

RectTransform& Extensions::GetRectTransform(const Component& component) {
    return component.RequireComponent<RectTransform>();
}

RectTransform& Extensions::SetTop(RectTransform& rect, float top) {
    // The top inset is stored negated: a `top` of 20 becomes an upper offset of -20. The other
    // three edges keep their offsets.
    rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -top});
    return rect;
}

// This is a plain function and no coroutine, so the routines start at the call itself, even if the
// result is awaited later.
Task<> Extensions::WaitAll(Component& owner, std::vector<Task<>> routines) {
    std::vector<TaskHandle> started;
    started.reserve(routines.size());
    for (Task<>& routine : routines) started.push_back(owner.StartRoutine(std::move(routine)));
    return WaitForEach(std::move(started));
}

LocalTime Extensions::ConvertFromTimestamp(std::int64_t seconds) {
    // A damaged save may hold any number; in milliseconds it must still fit.
    constexpr std::int64_t Farthest = 1'000'000'000'000;
    return LocalTime(std::chrono::seconds(std::clamp(seconds, -Farthest, Farthest)));
}

std::int64_t Extensions::ConvertToTimestamp(LocalTime time) {
    // Rounds to the nearest whole second instead of cutting the fraction off: 10.6 becomes 11.
    return std::llrint(std::chrono::duration<double>(time.time_since_epoch()).count());
}

MeshRenderer& Extensions::DoBlendShape(MeshRenderer& mesh, float endValue, float duration, LoopType loopType,
                                       int loops) {
    const auto get = [&mesh] { return mesh.BlendShapeWeight(); };
    const auto set = [&mesh](float weight) { mesh.SetBlendShapeWeight(weight); };
    tween::To(mesh, get, set, endValue, duration).SetEase(Ease::Linear).SetLoops(loops, loopType);
    return mesh;
}

// While a path is pending the answer is false, whatever the distance says. After that the agent
// must be within its stopping distance, and must also have dropped its path or stand completely
// still.
bool NavMeshExtentions::ReachedDestinationOrGaveUp(const NavAgent& agent) {
    if (agent.IsPathPending() || agent.RemainingDistance() > agent.StoppingDistance()) return false;
    return !agent.HasPath() || agent.Velocity() == Vec3();
}

bool CameraHelpService::RenderInCamera(const Bounds& bounds) {
    const Camera* camera = Camera::Main();
    return camera && camera->Sees(bounds);
}

} // namespace game
