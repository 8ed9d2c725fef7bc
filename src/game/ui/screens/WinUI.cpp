/*
 * Provides the win screens and the reward offer that the lose screens use too. An offer works on a
 * button lent by its screen: showing it hides that onward button and starts a timed wait for the
 * no-thanks button, and granting the reward brings the onward button back. The screens subscribe
 * their buttons in `Init`, and their presses arrive at virtual handlers that derived screens
 * override.
 */
#include "game/ui/screens/WinUI.h"

#include "game/core/foundation/Taptic.h"
#include "game/core/routines/RoutineTemplate.h"

namespace game {

// Sets both states together, so a button that returns can also be pressed, even if it was made
// non-interactable before.
void ShowButton(Button& button, bool shown) {
    button.GetNode().SetActive(shown);
    button.SetInteractable(shown);
}

void RewardOffer::Describe(Fields& fields) {
    fields.Required("rewardButton", rewardButton);
    fields.Required("noThanksButton", noThanksButton);
    fields.Optional("noThanksButtonShowDelay", noThanksButtonShowDelay);
}

void RewardOffer::Subscribe(Component& owner, Callback<> onReward, Callback<> onNoThanks) const {
    rewardButton->OnClicked.Subscribe(owner, std::move(onReward));
    noThanksButton->OnClicked.Subscribe(owner, std::move(onNoThanks));
}

void RewardOffer::Show(Component& owner, Button& onward) {
    ShowButton(*rewardButton, true);
    ShowButton(*noThanksButton, false);
    onward.GetNode().SetActive(false);
    // A wait left from an earlier showing would reveal the no-thanks button too early.
    _noThanksDelay.Stop();
    // The callback holds a pointer to this offer, so the offer must stay in place while the wait
    // runs; the screens keep it as a member.
    _noThanksDelay = RoutineTemplate::WaitAndDoRoutine(owner, noThanksButtonShowDelay,
                                                       [this] { ShowButton(*noThanksButton, true); });
}

void RewardOffer::Granted(Button& onward) {
    ShowButton(onward, true);
    ShowButton(*rewardButton, false);
    // A wait still pending would bring the no-thanks button back after the reward.
    _noThanksDelay.Stop();
    ShowButton(*noThanksButton, false);
}

void WinUI::Describe(Fields& fields) {
    BaseEndScreenUI::Describe(fields);
    fields.Required("continueButton", continueButton);
    fields.Required("restartButton", restartButton);
    fields.Optional("effects", effects);
}

void WinUI::Init() {
    BaseEndScreenUI::Init();
    continueButton->OnClicked.Subscribe(*this, [this] { OnContinueButtonClicked(); });
    restartButton->OnClicked.Subscribe(*this, [this] { OnRestartButtonClicked(); });
}

void WinUI::Show() {
    BaseEndScreenUI::Show();
    // Undoes what `Hide` did, so the screen can be shown again.
    continueButton->SetInteractable(true);
    for (const Ref<ParticleEffect>& effect : effects) effect->Play();
}

void WinUI::Hide() {
    BaseEndScreenUI::Hide();
    continueButton->SetInteractable(false);
}

void WinUI::OnContinueButtonClicked() {
    Hide();
    Taptic::Selection();
}

void WinUI::OnRestartButtonClicked() {
    Hide();
}

void BaseRewardWinUI::Describe(Fields& fields) {
    WinUI::Describe(fields);
    offer.Describe(fields);
}

void BaseRewardWinUI::Init() {
    WinUI::Init();
    offer.Subscribe(*this, [this] { OnRewardButtonClicked(); }, [this] { NoThanksButtonClicked(); });
}

void BaseRewardWinUI::Show() {
    WinUI::Show();
    // Must follow `WinUI::Show`: the continue button is made interactable there, and its node is
    // then hidden here.
    offer.Show(*this, *continueButton);
}

void BaseRewardWinUI::Hide() {
    WinUI::Hide();
    offer.Hide();
}

void BaseRewardWinUI::NoThanksButtonClicked() {
    // Declining takes the same path as continuing, including any override of it.
    OnContinueButtonClicked();
}

void BaseRewardWinUI::OnRewardedAdShown() {
    offer.Granted(*continueButton);
}

void GetX3RewardWinUI::Describe(Fields& fields) {
    BaseRewardWinUI::Describe(fields);
    score.Describe(fields);
}

void GetX3RewardWinUI::Show() {
    BaseRewardWinUI::Show();
    score.CountTo(100);
}

void GetX3RewardWinUI::NoThanksButtonClicked() {
    OnContinueButtonClicked();
    Taptic::Selection();
}

void GetX3RewardWinUI::OnRewardedAdShown() {
    BaseRewardWinUI::OnRewardedAdShown();
    // Counts again from 0 to the new value, even if the first count has not finished.
    score.CountTo(200);
}

void GetX3RewardWinUI::OnRewardButtonClicked() {
    Taptic::Selection();
}

void GetRewardWinUI::Describe(Fields& fields) {
    WinUI::Describe(fields);
    score.Describe(fields);
}

void GetRewardWinUI::Show() {
    WinUI::Show();
    score.CountTo(100);
}

// `BaseRewardWinUI` is left out because its pure virtual handler makes it abstract.
REGISTER_COMPONENT(WinUI);
REGISTER_COMPONENT(GetX3RewardWinUI);
REGISTER_COMPONENT(GetRewardWinUI);

} // namespace game
