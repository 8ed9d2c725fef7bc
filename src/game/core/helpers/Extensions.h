#pragma once

#include "engine/platform/Clock.h"
#include "game/Prelude.h"

namespace engine {
class MeshRenderer;
class NavAgent;
class RectTransform;
} // namespace engine

namespace game {

/// Short forms of what game code does often.
namespace Extensions {

inline void SetActive(Node& node) {
    node.SetActive(true);
}
inline void SetActive(const Component& component) {
    SetActive(component.GetNode());
}
inline void SetInactive(Node& node) {
    node.SetActive(false);
}
inline void SetInactive(const Component& component) {
    SetInactive(component.GetNode());
}

inline Color WithAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}
inline Vec3 WithX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
inline Vec3 AddY(Vec3 v, float amount) {
    return WithY(v, v.y + amount);
}

/// Throws when the component's node has none.
RectTransform& GetRectTransform(const Component& component);
/// Puts the top edge this far below its anchor.
RectTransform& SetTop(RectTransform& rect, float top);

template <class List>
List& Shuffle(List& list) {
    Random::Shuffle(list);
    return list;
}

/// Starts every routine on `owner` at once. The result ends when they all have.
Task<> WaitAll(Component& owner, std::vector<Task<>> routines);

// A timestamp counts the seconds since 1970 by the local clock, in 64 bits: a clock past January 2038 must not stop
// the count, or every timer saved then would seem to have started at that moment.
LocalTime ConvertFromTimestamp(std::int64_t seconds);
std::int64_t ConvertToTimestamp(LocalTime time);

/// Tweens the weight of the mesh's blend shape at an even pace.
MeshRenderer& DoBlendShape(MeshRenderer& mesh, float endValue, float duration, LoopType loopType, int loops);

} // namespace Extensions

namespace NavMeshExtentions {
bool ReachedDestinationOrGaveUp(const NavAgent& agent);
} // namespace NavMeshExtentions

namespace CameraHelpService {
/// Whether the main camera sees any of the box; false without a camera.
bool RenderInCamera(const Bounds& bounds);
} // namespace CameraHelpService

} // namespace game
