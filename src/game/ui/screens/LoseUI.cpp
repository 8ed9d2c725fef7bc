/*
 * Builds the lose screens in layers: a plain one that hides on restart, one that adds a reward
 * offer, and two that add a score or a revive timer. Button presses reach virtual handlers, so a
 * derived screen changes the response without subscribing again. A press on the reward button does
 * not grant anything here; that comes in through `OnRewardedAdShown`.
 */
#include "game/ui/screens/LoseUI.h"

#include "game/core/foundation/Taptic.h"
#include "game/core/routines/RoutineTemplate.h"

namespace game {

void LoseUI::Describe(Fields& fields) {
    BaseEndScreenUI::Describe(fields);
    fields.Required("restartButton", restartButton);
}

void LoseUI::Init() {
    BaseEndScreenUI::Init();
    restartButton->OnClicked.Subscribe(*this, [this] { OnRestartButtonClicked(); });
}

void LoseUI::OnRestartButtonClicked() {
    Hide();
    Taptic::Selection();
}

void BaseRewardLoseUI::Describe(Fields& fields) {
    LoseUI::Describe(fields);
    offer.Describe(fields);
}

void BaseRewardLoseUI::Init() {
    LoseUI::Init();
    offer.Subscribe(*this, [this] { OnRewardButtonClicked(); }, [this] { OnNoThanksButtonClicked(); });
}

void BaseRewardLoseUI::Show() {
    LoseUI::Show();
    // Runs after the base has shown the screen, and takes the restart button away until the reward
    // is granted or the screen is shown anew without an offer.
    offer.Show(*this, *restartButton);
}

void BaseRewardLoseUI::Hide() {
    LoseUI::Hide();
    offer.Hide();
}

void BaseRewardLoseUI::OnRewardedAdShown() {
    offer.Granted(*restartButton);
}

void GetX3RewardLoseUI::Describe(Fields& fields) {
    BaseRewardLoseUI::Describe(fields);
    score.Describe(fields);
}

void GetX3RewardLoseUI::Show() {
    BaseRewardLoseUI::Show();
    score.CountTo(100);
}

void GetX3RewardLoseUI::OnRewardedAdShown() {
    BaseRewardLoseUI::OnRewardedAdShown();
    // Starts the count over from 0, replacing one still under way.
    score.CountTo(200);
}

void GetX3RewardLoseUI::OnRewardButtonClicked() {
    Taptic::Selection();
}

void ReviveLoseUI::Describe(Fields& fields) {
    BaseRewardLoseUI::Describe(fields);
    fields.Required("reviveTimerUI", reviveTimerUI);
}

void ReviveLoseUI::Show() {
    BaseRewardLoseUI::Show();
    reviveTimerUI->StartTimer();
}

void ReviveLoseUI::OnRestartButtonClicked() {
    Hide();
    Taptic::Selection();
}

void ReviveLoseUI::OnNoThanksButtonClicked() {
    // The qualified call skips this class's own override; `Hide` inside it is still virtual, so
    // the offer is hidden as well.
    LoseUI::OnRestartButtonClicked();
    reviveTimerUI->StopTimer();
    Taptic::Selection();
}

void ReviveLoseUI::OnRewardedAdShown() {
    BaseRewardLoseUI::OnRewardedAdShown();
    reviveTimerUI->StopTimer();
}

void ReviveLoseUI::OnRewardButtonClicked() {
    Taptic::Selection();
}

// `BaseRewardLoseUI` is not registered: its pure virtual handler makes it abstract.
REGISTER_COMPONENT(LoseUI);
REGISTER_COMPONENT(GetX3RewardLoseUI);
REGISTER_COMPONENT(ReviveLoseUI);

} // namespace game
