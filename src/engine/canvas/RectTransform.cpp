/*
 * Keeps a node's size and place in step with the rectangle around it. Anchors mark fractions of
 * the outer rectangle, the extra size is added to the span between them, and the node's local
 * position is where its pivot lies. Getters first refresh a rectangle that is unmeasured or has a
 * new parent. Update moves the node along with its anchor point and goes on to the rectangles
 * below only if its size has changed.
 */
#include "engine/canvas/RectTransform.h"

namespace engine {

namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Fractions of the outer rectangle, with y pointing up. Where min and max are equal the size is
// fixed, and where they differ the rectangle stretches.
constexpr AnchorPreset AnchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
};

const AnchorPreset& FindPreset(std::string_view name, const Fields& fields) {
    for (const AnchorPreset& preset : AnchorPresets) {
        if (preset.name == name) return preset;
    }
    std::vector<std::string_view> names;
    for (const AnchorPreset& preset : AnchorPresets) names.push_back(preset.name);
    fields.Check(false, fmt::format("unknown anchor '{}'{}", name, SuggestName(name, names)));
    return AnchorPresets[0];
}

} // namespace

void Codec<Margins>::Read(const DataValue& value, Margins& out, const ReadContext&) {
    if (value.IsList() && value.Items().size() == 4) {
        const auto edges = ReadContent<Vec4>(value);
        out = {edges.x, edges.y, edges.z, edges.w};
    } else {
        // The pair 8, 4 means the same as the list 8, 4, 8, 4.
        const auto edges = ReadContent<Vec2>(value);
        out = {edges.x, edges.y, edges.x, edges.y};
    }
}

void RectTransform::Describe(Fields& fields) {
    DescribeRect(fields, "center");
}

void RectTransform::DescribeRect(Fields& fields, std::string_view defaultAnchor) {
    std::string anchor(defaultAnchor);
    fields.Optional("anchor", anchor);
    const AnchorPreset& preset = FindPreset(anchor, fields);
    anchorMin = preset.min;
    anchorMax = preset.max;
    // By default the pivot sits where the anchors do, so a "top-left" rectangle hangs from its own
    // top left corner.
    pivot = (anchorMin + anchorMax) * 0.5f;

    Vec2 position;
    Margins margin;
    fields.Optional("anchorMin", anchorMin);
    fields.Optional("anchorMax", anchorMax);
    fields.Optional("pivot", pivot);
    fields.Optional("size", extraSize);
    fields.Optional("position", position);
    fields.Optional("margin", margin);
    fields.Check(anchorMin.x <= anchorMax.x && anchorMin.y <= anchorMax.y, "anchorMin must not exceed anchorMax");

    for (int axis = 0; axis < 2; ++axis) {
        // Margins of 10 on the left and 30 on the right with a pivot of 0.5 make a stretched
        // rectangle 40 narrower and move it by 10 - 20 = -10, which leaves exactly those gaps. A
        // stretched axis ignores the given size. With a fixed size at the right anchor, the same
        // margins move it by 10 - 40 = -30.
        const bool stretches = anchorMin[axis] < anchorMax[axis];
        if (stretches) extraSize[axis] = -margin.Total()[axis];
        const float side = stretches ? pivot[axis] : anchorMin[axis];
        position[axis] += Vec2(margin.left, margin.bottom)[axis] - margin.Total()[axis] * side;
    }
    // The first update moves the node from here to the true anchor point, and so by `position` as well.
    anchorPoint = -position;
}

RectTransform* RectTransform::Of(const Node& node) {
    return node.GetComponentInParents<RectTransform>();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Settles a change of parent under the old anchors. Otherwise Update would put the new anchor
    // point down to the new parent and leave the node where it was.
    Refresh();
    anchorMin = min;
    anchorMax = max;
    Update();
}

Vec2 RectTransform::AnchoredPosition() const {
    Refresh();
    return Vec2(GetNode().LocalPosition()) - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    Refresh();
    GetNode().SetLocalPosition({anchorPoint + value, GetNode().LocalPosition().z});
}

Vec2 RectTransform::Size() const {
    Refresh();
    return size;
}

void RectTransform::SetSize(Vec2 value) {
    // If the size is 260 and the extra size -40, the anchors span 300, so asking for 200 makes the
    // extra size -100.
    const Vec2 anchorSpan = Size() - extraSize;
    SetExtraSize(value - anchorSpan);
}

void RectTransform::SetExtraSize(Vec2 value) {
    if (value == extraSize) return;
    extraSize = value;
    Update();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetExtraSize(max - min);
    // Puts the lower corner at `min` from the lower anchor and the upper corner at `max` from the
    // upper one, whatever the pivot.
    SetAnchoredPosition(min + extraSize * pivot);
}

void RectTransform::PlaceCorner(Vec2 corner) {
    // A corner at 10, 20 with a size of 100 by 40 and a centred pivot puts the node at 60, 40.
    const Vec2 position = corner + Size() * pivot;
    GetNode().SetLocalPosition({position, GetNode().LocalPosition().z});
}

void RectTransform::Refresh() const {
    if (!isMeasured || knownParent != GetNode().Parent()) Update();
}

void RectTransform::Update() const {
    Node& node = GetNode();
    const RectTransform* outer = node.Parent() ? Of(*node.Parent()) : nullptr;
    const Rect frame = outer ? outer->LocalRect() : Rect{};

    // Whoever moves a placed node to another parent has already chosen its pose there.
    const bool keepsPose = isAnchored && knownParent != node.Parent();
    const Vec2 newAnchorPoint = frame.position + frame.size * (anchorMin + (anchorMax - anchorMin) * pivot);
    // The node keeps its distance from the anchor point: if that goes from 100 to 150, a node at
    // 90 goes to 140.
    if (!keepsPose && newAnchorPoint != anchorPoint) {
        node.SetLocalPosition({Vec2(node.LocalPosition()) - anchorPoint + newAnchorPoint, node.LocalPosition().z});
    }
    anchorPoint = newAnchorPoint;
    knownParent = node.Parent();
    // Without an outer rectangle the node does not count as placed, so once it gets one it still
    // moves to its anchors.
    isAnchored = outer != nullptr;
    isMeasured = true;

    const Vec2 newSize = frame.size * (anchorMax - anchorMin) + extraSize;
    // The size is stored before the children update, because they measure themselves against this
    // rectangle.
    if (std::exchange(size, newSize) != newSize) UpdateBelow(node);
}

void RectTransform::UpdateBelow(const Node& node) {
    for (const Node* child : node.Children()) {
        if (const auto* rect = child->GetComponent<RectTransform>()) {
            rect->Update();
        } else {
            // A node without a rectangle is passed over, as those below it take their frame from
            // further up.
            UpdateBelow(*child);
        }
    }
}

REGISTER_COMPONENT(RectTransform);

} // namespace engine
