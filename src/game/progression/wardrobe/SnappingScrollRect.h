#pragma once

#include "engine/canvas/LinearLayout.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "game/Prelude.h"

namespace game {

/// Brings a sideways scroll view to rest on a whole cell. Item index 0 is where the content's local x is 0.
class SnappingScrollRect final : public Component {
public:
    /// The speed below which the carousel stops coasting and snaps.
    static constexpr float SnapForce = 200;

    void Describe(Fields& fields) override;

    /// The content must hold a first cell by now, which gives the width of all.
    void Initialize();
    void ScrollTo(const RectTransform& target);
    /// Does nothing for an index that no child has.
    void ScrollByChildrenIndex(int index);
    void ChangeSnappingState(bool value) { _canSnapping = value; }
    RectTransform& ContentRectTransform() const { return *_contentRectTransform; }
    /// The row of cells, before `Initialize`.
    LinearLayout& ContentLayout() const { return *contentLayoutGroup; }

    /// With the item index.
    Event<int> OnSnapped;
    Event<> OnStartDrag;

private:
    void OnFrame() override;
    void Unsnap();
    void MoveTowardNearestItem();

    Ref<LinearLayout> contentLayoutGroup;

    Ref<ScrollView> _scrollRect;
    Ref<RectTransform> _contentRectTransform;
    Ref<RectTransform> _firsElementRect;
    bool isSnapped = false;
    bool _canSnapping = false;
    /// Units a frame.
    float _snappingSpeed = 0;
};

} // namespace game
