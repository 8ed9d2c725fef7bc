/*
 * Wires sample widgets to events on their first frame: stars to a screen's show event, a level row
 * to a button, and a coin reward to the button on its own node. The reward goes through the shared
 * coin animator and books its coins in the completion callback, so the counter changes on arrival
 * and not on the press.
 */
#include "game/ui/screens/KitSamples.h"

#include "game/ui/screens/CoinsAnimator.h"

namespace game {

void StarsOnShow::Describe(Fields& fields) {
    fields.Required("screen", screen);
    fields.Required("stars", stars);
    fields.Optional("count", count);
}

void StarsOnShow::OnFirstFrame() {
    screen->OnShow.Subscribe(*this, [this] { stars->SetCount(count); });
}

void LevelProgressSample::Describe(Fields& fields) {
    fields.Required("icons", icons);
    fields.Optional("current", current);
    fields.Optional("nextButton", nextButton);
}

// The modulus is one more than the number of icons: three icons give 0, 1, 2, 3 and then 0 again.
// It also stays above zero for an empty row.
void LevelProgressSample::OnFirstFrame() {
    SetCurrent(current);
    // Past the last mark every level is done; one more press starts the row again.
    if (nextButton)
        nextButton->OnClicked.Subscribe(*this,
                                        [this] { SetCurrent((current + 1) % (static_cast<int>(icons.size()) + 1)); });
}

// With three icons, 1 gives completed, active, inactive; 3 gives all completed and none active.
void LevelProgressSample::SetCurrent(int value) {
    current = value;
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        LevelInProgressBarUI& icon = *icons[i];
        if (i < current)
            icon.SetCompleted();
        else if (i == current)
            icon.SetActive();
        else
            icon.SetInactive();
    }
}

void CoinsRewardSample::Describe(Fields& fields) {
    fields.Required("counter", counter);
    fields.Required("pulse", pulse);
    fields.Optional("amount", amount);
    _button = GetComponent<Button>();
    fields.Check(static_cast<bool>(_button), "a coins reward sample needs a Button on its node");
}

void CoinsRewardSample::OnFirstFrame() {
    counter->Format("{}", coins);
    _button->OnClicked.Subscribe(*this, &CoinsRewardSample::Reward);
}

void CoinsRewardSample::Reward() {
    // The animator may outlive this sample.
    CoinsAnimator::Instance()->Animate(GetNode().Position(), amount, [self = Ref<CoinsRewardSample>(this)] {
        if (!self) return;
        // Adds the full amount, however many coins the pool could supply.
        self->coins += self->amount;
        self->counter->Format("{}", self->coins);
        self->pulse->Coins_OnValueChanged(self->coins);
    });
}

REGISTER_COMPONENT(StarsOnShow);
REGISTER_COMPONENT(LevelProgressSample);
REGISTER_COMPONENT(CoinsRewardSample);

} // namespace game
