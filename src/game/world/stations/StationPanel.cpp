/*
 * Chooses which view a visitor to a station sees, and moves from offer to progress to claim as
 * time passes. Derived panels call OnTimerSet, Show, OnBought and Leave, while OnFrame watches the
 * deadline. The flag timeIsGoing and the single delayed task nextView tie these together: Hide
 * clears both, so nothing from an earlier visit appears later.
 */
#include "game/world/stations/StationPanel.h"

#include "game/core/application/IStartupFactory.h"
#include "game/player/feedback/GlobalSoundController.h"
#include "game/world/resources/PlayerResourcesHolder.h"
#include "game/world/stations/StationTimer.h"

namespace game {

namespace {
constexpr float ClaimViewDelay = 0.1f;
constexpr int SecondsInMinute = 60;
} // namespace

void StationPanel::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Required("buyButton", buyButton);
    fields.Required("progressContent", progressContent);
    fields.Required("fillImage", fillImage);
    fields.Required("timerText", timerText);
    fields.Required("skipButton", skipButton);
    fields.Required("claimContent", claimContent);
    fields.Required("claimButton", claimButton);
}

void StationPanel::OnFirstFrame() {
    Connect();
    // Items that land during the visit change what the player can pay.
    PlayerResourcesHolder::Instance()->RecourceAmountChanged.Subscribe(*this, [this] {
        if (IsOffering()) FillOffer();
    });
    for (const Ref<FadingView>& view : {progressContent, content, claimContent}) view->HideImmediately();
}

void StationPanel::Show(Node& anchor, bool isClaimable) {
    uiPosition = anchor;
    // A timer with 0.5 seconds left counts as claimable already. Clearing the flag keeps OnFrame
    // from opening the claim a second time.
    if (isClaimable || (timeIsGoing && TimeLeft() < StationTimer::EarlyClaimSeconds)) {
        timeIsGoing = false;
        LogClaimView("show");
        claimContent->Show();
    } else if (timeIsGoing) {
        ShowProgress();
    } else if (FillOffer()) {
        content->ShowAt(anchor);
    }
}

void StationPanel::Leave() {
    uiPosition = nullptr;
    Hide();
}

void StationPanel::Hide() {
    timeIsGoing = false;
    nextView.Stop();
    for (const Ref<FadingView>& view : {progressContent, content, claimContent}) view->Hide();
}

void StationPanel::OnTimerSet(float time, float fill) {
    tween::Kill(*fillImage);
    // The bar runs on by itself from the given fill: 0.25 with 30 seconds left covers the other
    // 0.75 in those 30 seconds.
    tween::Fill(*fillImage, 1, time).From(fill).SetEase(Ease::Linear);
    timeIsGoing = true;
    endTime = Time::Now() + time;
}

void StationPanel::OnBought(float progressDelay) {
    if (!timeIsGoing) return;
    content->Hide();
    // If the timer gets under the early claim limit before this delay ends, OnFrame's Hide stops
    // the task, and progress does not cover the claim.
    nextView = After(progressDelay, [this] { ShowProgress(); });
}

void StationPanel::ShowProgress() const {
    if (!uiPosition) return;
    if (DoesProgressFollow()) {
        progressContent->ShowAt(*uiPosition);
    } else {
        progressContent->Show();
    }
}

void StationPanel::OnFrame() {
    if (!timeIsGoing) return;
    // Drops the fraction: 125.9 seconds become 125 and read 02:05.
    const auto seconds = static_cast<std::int64_t>(TimeLeft());
    timerText->Format("{:02}:{:02}", seconds / SecondsInMinute, seconds % SecondsInMinute);
    if (TimeLeft() >= StationTimer::EarlyClaimSeconds) return;

    // Must come before the new nextView, because Hide stops that task. It also clears timeIsGoing,
    // so this part runs once per timer.
    Hide();
    LogClaimView("update");
    nextView = After(ClaimViewDelay, [this] {
        if (uiPosition) claimContent->Show();
    });
}

float StationPanel::TimeLeft() const {
    return static_cast<float>(std::max(endTime - Time::Now(), 0.0));
}

Asset<Sprite> StationPanel::IconOf(GameResourceType type) const {
    return _startupFactory->GameResourceModelsPool().IconOf(type);
}

void StationPanel::OnTap(Button& button, Callback<> action) {
    button.OnClicked.Subscribe(*this, [action = std::move(action)] {
        if (GlobalSoundController::HasInstance()) GlobalSoundController::Instance()->UISound();
        action();
    });
}

} // namespace game
