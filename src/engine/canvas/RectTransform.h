#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Distances inward from the four edges. In content: one number, [sides, top and bottom] or [left, top, right, bottom].
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(Rect rect) const { return {rect.position + Vec2(left, bottom), rect.size - Total()}; }
};

template <>
struct Codec<Margins> {
    static void Read(const DataValue& value, Margins& out, const ReadContext&);
};

/// A node's rectangle on a canvas, hung from anchors in its parent's rectangle. The node's own position is that of the
/// pivot, in canvas units, so the ordinary tweens move and scale it. A node without one shares its parent's rectangle.
class RectTransform : public Component {
public:
    void Describe(Fields& fields) override;
    /// Takes its place before any hook runs, so that an inactive element can be asked for it too.
    void Construct() { Refresh(); }

    /// The rectangle that holds for this node: its own or the nearest above it. Null outside any canvas.
    static RectTransform* Of(const Node& node);

    /// The anchors are fractions of the parent's rectangle, from its bottom left.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    /// Keeps the anchored position and the extra size.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);

    Vec2 Size() const;
    void SetSize(Vec2 value);
    /// The size beyond the span between the anchors: the whole size where they coincide.
    void SetExtraSize(Vec2 value);

    /// The bottom-left corner's offset from its anchor, and the top-right corner's from its own.
    Vec2 OffsetMin() const { return AnchoredPosition() - extraSize * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + extraSize; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In the node's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-Size() * pivot, Size()}; }
    /// Moves the node so that the bottom-left corner lies at this point of the parent's space.
    void PlaceCorner(Vec2 corner);

protected:
    void DescribeRect(Fields& fields, std::string_view defaultAnchor);
    void OnWake() override { Refresh(); }

private:
    /// Follows a change of parent.
    void Refresh() const;
    /// Works out the size and the anchor point anew, and carries any change on to the rectangles below.
    void Update() const;
    static void UpdateBelow(const Node& node);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 extraSize{100};

    mutable Vec2 size;
    /// Where an anchored position of zero lies in the parent's space.
    mutable Vec2 anchorPoint;
    mutable Ref<Node> knownParent;
    mutable bool isMeasured = false;
    mutable bool isAnchored = false;
};

} // namespace engine
