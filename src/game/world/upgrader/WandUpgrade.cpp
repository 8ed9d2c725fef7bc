/*
 * Runs the timed wand upgrade from button press to new level. A press starts the timer; a claim,
 * or an ad watched to its reward, ends it through RaiseLevel. WriteRecord copies the timer's state
 * into the save data, and OnFirstFrame resumes from that record, so a wait outlives the session.
 * Requests arrive as UIController events, and results go back to the same controller.
 */
#include "game/world/upgrader/WandUpgrade.h"

#include "game/ads/AdController.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/ui/UIController.h"
#include "game/world/stations/ClaimNotification.h"

namespace game {

namespace {
constexpr std::string_view SkipPlacement = "AD_REWARDED_UPGRADER_SKIP";
}

void WandUpgradeTime::Describe(Fields& fields) {
    fields.Required("wandLevel", wandLevel);
    fields.Required("upgradeTime", upgradeTime);
    fields.Check(upgradeTime >= 0, "upgradeTime cannot be negative");
}

void WandUpgrade::Describe(Fields& fields) {
    fields.Optional("wandUpgradeTimes", wandUpgradeTimes);
}

void WandUpgrade::Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
}

void WandUpgrade::OnFirstFrame() {
    UIController& ui = *UIController::Instance();
    ui.OnUpgradePressed.Subscribe(*this, &WandUpgrade::OnUpgradePressed);
    ui.OnUpgraderSkipped.Subscribe(*this, &WandUpgrade::OnSkipped);
    ui.OnUpgraderClaimed.Subscribe(*this, &WandUpgrade::OnClaim);
    // The timer's handlers are attached before Resume below, so that an event raised while
    // resuming would find them in place.
    timer.OnSaveDue.Subscribe(*this, &WandUpgrade::WriteRecord);
    timer.OnClaimable.Subscribe(*this, [] { ClaimNotification::Instance()->ShowUpgrade(); });

    const UpgradeData record = _saveLoadService->Data().PlayerData.UpgradeData;
    if (record.TimeLeft > 0) timer.Resume(record.TimeLeft, record.TimeSpan, NextUpgradeTime());
}

float WandUpgrade::NextUpgradeTime() const {
    // At level 3 the row for level 4 is looked up; without such a row the wait is 0.
    const int nextLevel = _saveLoadService->Data().PlayerData.WandLevel.Value() + 1;
    const auto row = std::ranges::find(wandUpgradeTimes, nextLevel, &WandUpgradeTime::wandLevel);
    return row == wandUpgradeTimes.end() ? 0 : row->upgradeTime;
}

void WandUpgrade::EnterZone(Node& buttonPos) const {
    const UIController& ui = *UIController::Instance();
    if (timer.State() == StationState::Counting) ui.SetUpgradeTimer(timer.TimeLeft(), timer.Fill());
    ui.EnterUpgradeZone(buttonPos, timer.State() == StationState::Claimable);
}

void WandUpgrade::ExitZone() const {
    if (UIController::HasInstance()) UIController::Instance()->ExitUpgradeZone();
}

void WandUpgrade::OnUpgradePressed() {
    // Only one upgrade runs at a time, so a press during a pending one leaves its timer untouched.
    if (timer.IsPending()) return;
    const float seconds = NextUpgradeTime();
    timer.Start(seconds, seconds);
    UIController::Instance()->SetUpgradeTimer(seconds, 0);
    // Saved at once, so that an upgrade just begun is on record before the timer's first save
    // falls due.
    WriteRecord();
}

void WandUpgrade::OnClaim() {
    if (timer.CanClaim()) RaiseLevel();
}

void WandUpgrade::OnSkipped() {
    if (!timer.IsPending()) return;
    AdController::Instance()->ShowReward(
        [self = Ref<WandUpgrade>(this)](bool wasEarned) {
            if (wasEarned && self) self->FinishSkip();
        },
        SkipPlacement);
}

void WandUpgrade::FinishSkip() {
    // Tested again because the upgrade could have been claimed while the ad was showing; a second
    // RaiseLevel would then add a level that was not bought.
    if (!timer.IsPending()) return;
    RaiseLevel();
    UIController::Instance()->SetUpgradeTimer(0, 0);
    ExitZone();
}

void WandUpgrade::RaiseLevel() {
    // The timer is reset before WriteRecord, which would otherwise save the finished upgrade as
    // still pending and offer it again on the next start.
    timer.Reset();
    StoredValue<int>& wandLevel = _saveLoadService->Data().PlayerData.WandLevel;
    wandLevel.SetValue(wandLevel.Value() + 1);
    WriteRecord();
    _gameFactory->GameController().PlayerBehaviour().PlayLevelUpAnimation(true, true, false, true);
}

void WandUpgrade::WriteRecord() const {
    // A record without time left means that nothing is owed.
    const int timeLeft = timer.IsPending() ? std::max(timer.WholeSecondsLeft(), 1) : 0;
    // A pending upgrade with 0 whole seconds left is stored as 1, because OnFirstFrame resumes
    // only records above 0 and would lose it. The timestamp lets the resume relate the saved time
    // to the present.
    _saveLoadService->Data().PlayerData.UpgradeData = {.TimeSpan = StationTimer::Timestamp(), .TimeLeft = timeLeft};
    _saveLoadService->ForceSave();
}

REGISTER_COMPONENT(WandUpgrade);

} // namespace game
