/*
 * Sets two icons in endless motion on the first frame: the lock rattles and the question mark
 * floats between two heights.
 */
#include "game/progression/wardrobe/FakeSkinView.h"

#include "game/progression/wardrobe/WardrobeMotions.h"

namespace game {

namespace {
constexpr float HighY = 60;
constexpr float LowY = -30;
constexpr float FloatTime = 1.4f;
} // namespace

void FakeSkinView::Describe(Fields& fields) {
    fields.Required("lockIcon", lockIcon);
    fields.Required("questionIcon", questionIcon);
}

void FakeSkinView::OnFirstFrame() {
    WardrobeMotions::Rattle(*lockIcon);
    // Starts at the height where the loop ends, so repeats join without a jump: 60 to -30 in 1.4
    // seconds, then back.
    questionIcon->SetLocalPosition({questionIcon->LocalPosition().x, HighY, 0});
    tween::Sequence(*this)
        .Append(tween::LocalMoveY(*questionIcon, LowY, FloatTime))
        .Append(tween::LocalMoveY(*questionIcon, HighY, FloatTime))
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever)
        .SetUnscaled();
}

REGISTER_COMPONENT(FakeSkinView);

} // namespace game
