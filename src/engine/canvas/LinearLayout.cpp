/*
 * Places the active children of a node one after another along one axis, inside the nearest
 * rectangle at or above the node. Each pass compares the children, their sizes and that rectangle
 * with the last pass, and stops early if nothing differs.
 */
#include "engine/canvas/LinearLayout.h"

namespace engine {

void LinearLayout::Describe(Fields& fields) {
    fields.Optional("spacing", spacing);
    fields.Optional("padding", padding);
    fields.Optional("align", align);
    fields.Optional("crossAlign", crossAlign);
    fields.Optional("fitContent", fitContent);
}

int LinearLayout::ExecutionOrder() const {
    // After the game's own late frames, which may still show or hide a child.
    return 1000;
}

bool LinearLayout::CollectItems() {
    bool changed = false;
    std::size_t count = 0;
    for (const Node* child : GetNode().Children()) {
        auto* rect = child->IsActive() ? child->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        // A nested layout that fits its content settles first, so that the size noted below is its
        // new one.
        if (auto* inner = child->GetComponent<LinearLayout>(); inner && inner->fitContent) inner->Arrange();

        const Item item{rect, rect->Size()};
        if (count == items.size()) items.emplace_back();
        changed |= std::exchange(items[count++], item) != item;
    }
    changed |= count != items.size();
    items.resize(count);
    return changed;
}

void LinearLayout::Arrange() {
    RectTransform* own = RectTransform::Of(GetNode());
    if (!own || (!CollectItems() && arrangedIn == own->LocalRect())) return;

    // Starting at minus one gap leaves gaps only between items: three of 100 with spacing 10 give
    // 320.
    float length = items.empty() ? 0 : -spacing;
    for (const Item& item : items) length += item.size[axis] + spacing;
    // Only a rectangle on this very node is resized, never one borrowed from a parent.
    if (fitContent && &own->GetNode() == &GetNode()) {
        Vec2 size = own->Size();
        size[axis] = length + padding.Total()[axis];
        own->SetSize(size);
    }
    // Taken after the resize, or the next pass would see a change.
    arrangedIn = own->LocalRect();

    // Offsets run from the top left, as one reads, and are turned upright at the end.
    const Rect room = padding.Inside(*arrangedIn);
    const auto share = [](Align alignment) { return static_cast<float>(alignment) / 2; };
    const int cross = 1 - axis;
    Vec2 offset;
    offset[axis] = (room.size[axis] - length) * share(align);
    for (const Item& item : items) {
        offset[cross] = (room.size[cross] - item.size[cross]) * share(crossAlign);
        item.rect->PlaceCorner({room.position.x + offset.x, room.Max().y - offset.y - item.size.y});
        offset[axis] += item.size[axis] + spacing;
    }
}

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);

} // namespace engine
