#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

/// Lets the player drag `content` about behind the rectangle of its parent, the viewport. It coasts when let go and
/// springs back from beyond its ends, on real time, so that it works in a paused game.
class ScrollView final : public CanvasElement, public DragHandler {
public:
    void Describe(Fields& fields) override;

    RectTransform& Content() const { return *content; }
    RectTransform& Viewport() const;

    /// Canvas units a second; while it is dragged, that of the finger.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }
    bool IsDragging() const { return pointerId.has_value(); }

    /// From 0, with the content's left or bottom edge at the viewport's, to 1 at the other end.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float fraction) { SetNormalized(0, fraction); }
    void SetVerticalPosition(float fraction) { SetNormalized(1, fraction); }
    /// Lays the content out now, so that its size and its children's places can be read.
    void RefreshLayout() const;

    Event<> OnDragStarted;

private:
    /// The content's least and greatest local position.
    struct Range {
        Vec2 min;
        Vec2 max;
    };

    void OnDragBegin(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnDragEnd(const PointerEvent& pointer) override;
    bool CatchesPresses() const override;
    void OnDisabled() override;
    void OnLateFrame() override;
    int Axis() const { return horizontal ? 0 : 1; }
    Range Limits() const;
    Vec2 Position() const;
    void MoveTo(Vec2 position);
    void SetNormalized(int axis, float fraction);

    Ref<RectTransform> content;
    bool horizontal = false;

    Vec2 velocity;
    std::optional<int> pointerId;
    /// From the finger to the content, in the viewport's space.
    Vec2 grip;
    Vec2 lastPosition;
};

} // namespace engine
