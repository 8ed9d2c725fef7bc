/*
 * Scrolls content inside its parent rectangle along one axis. While a finger drags, OnDrag sets
 * the position and OnLateFrame measures the velocity; after release OnLateFrame lets the content
 * glide on and pulls it back from beyond its ends. The content node's local position is the one
 * record of where the list stands, so moves from code and by finger meet there.
 */
#include "engine/canvas/widgets/ScrollView.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/LinearLayout.h"

namespace engine {

namespace {

// Rates of exponential decay, a second.
constexpr float Friction = 2.5f;
constexpr float OvershootFriction = 30;
constexpr float Spring = 14;
constexpr float VelocitySmoothing = 20;

/// The share of the finger's movement that the content follows beyond its ends.
constexpr float Stretch = 0.35f;
/// Above this speed a touch is meant to stop the list, not to choose what is passing by.
constexpr float CatchingSpeed = 250;
constexpr float RestingSpeed = 5;
constexpr float RestingDistance = 0.5f;

// The share left after this frame. Being exponential, two half frames leave as much as one whole:
// a rate of 2.5 leaves about 0.96 after 1/60 second.
float Decay(float rate) {
    return std::exp(-rate * Time::UnscaledDelta());
}

} // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Optional("horizontal", horizontal);
}

// Looked up at each call, and throws when the content has no parent with a rectangle.
RectTransform& ScrollView::Viewport() const {
    const Node* parent = content->GetNode().Parent();
    RectTransform* viewport = parent ? RectTransform::Of(*parent) : nullptr;
    if (!viewport) throw ContentError(Place(), "a scroll view's content must lie inside a rectangle");
    return *viewport;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Range range = Limits();
    // 0 is the left or bottom end and 1 the right or top. The lower bound on the divisor avoids
    // dividing by zero when the content fits.
    return (range.max - Position()) / glm::max(range.max - range.min, Vec2(MinDirectionLength));
}

void ScrollView::SetNormalized(int axis, float fraction) {
    // The limits depend on the content's size, so its layout must be brought up to date first.
    RefreshLayout();
    const Range range = Limits();
    Vec2 position = Position();
    position[axis] = Lerp(range.max[axis], range.min[axis], std::isnan(fraction) ? 0 : fraction);
    MoveTo(position);
    // Otherwise an earlier fling would carry the content away from the place just set.
    velocity[axis] = 0;
}

void ScrollView::RefreshLayout() const {
    if (auto* layout = content->GetComponent<LinearLayout>()) layout->Arrange();
}

// The positions at which the content's edges meet the viewport's. A view from 0 to 100 and content
// from 0 to 300 give -200 to 0 in x.
ScrollView::Range ScrollView::Limits() const {
    const Rect view = Viewport().LocalRect();
    const Rect inner = content->LocalRect();
    Range range{view.Max() - inner.Max(), view.position - inner.position};
    // Content that is smaller than the viewport rests at the left and at the top.
    range.min.x = std::min(range.min.x, range.max.x);
    // For y the lower limit is the one that aligns the tops, so here the upper one gives way.
    range.max.y = std::max(range.min.y, range.max.y);
    return range;
}

Vec2 ScrollView::Position() const {
    return content->GetNode().LocalPosition();
}

void ScrollView::MoveTo(Vec2 position) {
    // Keeps the node's depth, and leaves the node untouched when nothing moves.
    if (position != Position()) content->GetNode().SetLocalPosition({position, content->GetNode().LocalPosition().z});
}

void ScrollView::OnDragBegin(const PointerEvent& pointer) {
    // Starts from where the finger was before this event's movement, so the next drag event makes
    // up for that movement too.
    const auto point = canvas::ScreenToLocal(Viewport().GetNode(), pointer.position - pointer.delta);
    if (pointerId || !point) return;
    pointerId = pointer.id;
    lastPosition = Position();
    // The offset from finger to content; adding it to a later finger position gives the wanted
    // content position.
    grip = lastPosition - *point;
    velocity = {};
    OnDragStarted.Raise();
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    const auto point = canvas::ScreenToLocal(Viewport().GetNode(), pointer.position);
    if (pointerId != pointer.id || !point) return;
    const Range range = Limits();
    const Vec2 wanted = *point + grip;
    Vec2 position = Position();
    // Within the limits both ends of the blend are equal and the content follows exactly. Pulled
    // 100 beyond an end, it moves 35.
    position[Axis()] = Lerp(glm::clamp(wanted, range.min, range.max), wanted, Stretch)[Axis()];
    MoveTo(position);
}

void ScrollView::OnDragEnd(const PointerEvent& pointer) {
    // The velocity is kept, and carries the content on in OnLateFrame.
    if (pointerId == pointer.id) pointerId.reset();
}

bool ScrollView::CatchesPresses() const {
    return std::abs(velocity[Axis()]) > CatchingSpeed;
}

void ScrollView::OnDisabled() {
    pointerId.reset();
    velocity = {};
}

void ScrollView::OnLateFrame() {
    const float frameTime = Time::UnscaledDelta();
    // A frame without time would divide by zero below.
    if (frameTime <= 0) return;
    Vec2 position = Position();
    if (IsDragging()) {
        // Blends the newest speed into the old one, so a single uneven frame does not decide the
        // throw. At 1/60 second about 72% of the old velocity stays.
        velocity =
            Lerp((position - std::exchange(lastPosition, position)) / frameTime, velocity, Decay(VelocitySmoothing));
        return;
    }

    const int axis = Axis();
    const Range range = Limits();
    // The step is capped, so a long frame does not throw the content far.
    position[axis] += velocity[axis] * std::min(frameTime, Time::MaxDelta);
    const float inside = std::clamp(position[axis], range.min[axis], range.max[axis]);
    const float overshoot = position[axis] - inside;
    // At 1/60 second an overshoot of 10 shrinks to about 7.9; below half a unit it snaps to the
    // end, as decay alone would never arrive.
    position[axis] = std::abs(overshoot) < RestingDistance ? inside : inside + overshoot * Decay(Spring);
    MoveTo(position);

    velocity[1 - axis] = 0;
    // Beyond an end the speed dies much faster, so that the spring wins.
    velocity[axis] *= Decay(overshoot == 0 ? Friction : OvershootFriction);
    // Ends the glide, which would otherwise creep on ever more slowly.
    if (std::abs(velocity[axis]) < RestingSpeed) velocity = {};
}

REGISTER_COMPONENT(ScrollView);

} // namespace engine
