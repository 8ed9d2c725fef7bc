/*
 * Lets a scroll view coast, then pulls its content onto the nearest whole cell. OnFrame waits
 * during a drag or while the speed is above SnapForce; otherwise it steps the content until it
 * rests on a cell and raises OnSnapped once. A drag, a fast coast or a scroll by index clears the
 * snapped state, which allows the next snap. Initialize must run before snapping is switched on.
 */
#include "game/progression/wardrobe/SnappingScrollRect.h"

namespace game {

namespace {
/// A small push, well below the snapping speed, for a carousel that has been placed from code.
constexpr Vec2 Nudge{50, 50};
} // namespace

void SnappingScrollRect::Describe(Fields& fields) {
    fields.Required("contentLayoutGroup", contentLayoutGroup);
    fields.Check(GetComponent<ScrollView>(), "a carousel needs a ScrollView on its node");
}

void SnappingScrollRect::Initialize() {
    _scrollRect = RequireComponent<ScrollView>();
    _contentRectTransform = contentLayoutGroup->RequireComponent<RectTransform>();
    const std::vector<Node*>& cells = contentLayoutGroup->GetNode().Children();
    if (cells.empty()) throw ContentError(Place(), "a carousel's content must start with a cell");
    _firsElementRect = cells.front()->RequireComponent<RectTransform>();
    _scrollRect->OnDragStarted.Subscribe(*this, [this] {
        Unsnap();
        OnStartDrag.Raise();
    });
}

// Refreshes the layout first, since the target's position is read from it. With the viewport's
// centre at 0 and the target's middle at 300, the content goes to -300.
void SnappingScrollRect::ScrollTo(const RectTransform& target) {
    _scrollRect->RefreshLayout();
    const Vec2 middle = Vec2(target.GetNode().LocalPosition()) + target.LocalRect().Center();
    _contentRectTransform->GetNode().SetLocalPosition(Vec3(_scrollRect->Viewport().LocalRect().Center() - middle, 0));
}

void SnappingScrollRect::ScrollByChildrenIndex(int index) {
    const auto count = static_cast<int>(_contentRectTransform->GetNode().Children().size());
    if (index < 0 || index >= count) return;
    // Runs from 0 at the first child to 1 at the last: index 3 of 7 gives 3 / 6 = 0.5. The max
    // keeps a single child from dividing by zero.
    _scrollRect->SetHorizontalPosition(static_cast<float>(index) / static_cast<float>(std::max(count - 1, 1)));
    _scrollRect->SetVelocity(Nudge);
    Unsnap();
}

void SnappingScrollRect::OnFrame() {
    if (!_canSnapping || _scrollRect->IsDragging()) return;
    if (glm::length(_scrollRect->Velocity()) > SnapForce) {
        Unsnap();
    } else if (!isSnapped) {
        MoveTowardNearestItem();
    }
}

void SnappingScrollRect::Unsnap() {
    isSnapped = false;
    _snappingSpeed = 0;
}

void SnappingScrollRect::MoveTowardNearestItem() {
    Node& content = _contentRectTransform->GetNode();
    Vec3 position = content.LocalPosition();
    const float pitch = _firsElementRect->Size().x + contentLayoutGroup->Spacing();
    // The content moves left as the item grows: with a pitch of 300, an x of -640 gives item 2 and
    // a target of -600.
    const float item = std::nearbyint(-position.x / pitch);
    const float targetX = -pitch * item;

    _scrollRect->SetVelocity({});
    // The step grows each frame, so the pull speeds up: at 0.02 seconds a frame it is 4, then 8,
    // then 12 units.
    _snappingSpeed += SnapForce * Time::Delta();
    // A step that would reach or pass the target lands on it, so the content never swings past.
    isSnapped = std::abs(targetX - position.x) <= _snappingSpeed;
    position.x = isSnapped ? targetX : position.x + std::copysign(_snappingSpeed, targetX - position.x);
    content.SetLocalPosition(position);
    if (isSnapped) OnSnapped.Raise(static_cast<int>(item));
}

REGISTER_COMPONENT(SnappingScrollRect);

} // namespace game
