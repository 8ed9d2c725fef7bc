#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

/// Lines up the active children that have a rectangle, whenever they or their sizes change.
class LinearLayout : public Component {
public:
    void Describe(Fields& fields) override;

    float Spacing() const { return spacing; }
    const Margins& Padding() const { return padding; }
    /// Brings the children's places up to date now, ahead of the end of the frame.
    void Arrange();

protected:
    /// 0 for a row and 1 for a column.
    explicit LinearLayout(int axis) : axis(axis) {}

private:
    /// A row starts on the left and a column at the top.
    enum class Align { Start, Center, End };

    struct Item {
        Ref<RectTransform> rect;
        Vec2 size;
        bool operator==(const Item&) const = default;
    };

    void OnEnabled() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }
    int ExecutionOrder() const override;
    /// Notes the children and their sizes; true when they differ from the last time.
    bool CollectItems();

    int axis;
    float spacing = 0;
    Margins padding;
    Align align = Align::Center;
    Align crossAlign = Align::Center;
    bool fitContent = false;

    std::vector<Item> items;
    std::optional<Rect> arrangedIn;
};

/// Lines up its children from left to right.
class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

/// Lines up its children from top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

} // namespace engine
