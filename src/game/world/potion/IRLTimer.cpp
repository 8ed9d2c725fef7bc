/*
 * Runs a timed boost that is bought by watching an advertisement. What is stored is the moment of
 * the start, and the time left is worked out from it and the local clock, so nothing has to tick
 * while the game is closed. OnFirstFrame resumes a saved boost, ActivateTimer starts a new one,
 * and both hand over to CountDown, which updates the widget, clears the stored start and raises
 * OnTimerEnd.
 */
#include "game/world/potion/IRLTimer.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/canvas/widgets/Button.h"
#include "game/ads/AdController.h"
#include "game/core/foundation/Taptic.h"
#include "game/core/helpers/Extensions.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/services/analytics/IAnalyticsService.h"
#include "game/services/publisher/JVRemoteConfig.h"
#include "game/services/publisher/RemoteConfigKeyConstants.h"
#include "game/world/potion/LuckyPotionController.h"
#include "game/world/potion/TimerUI.h"

namespace game {

using namespace std::chrono_literals;

REGISTER_COMPONENT(IRLTimer);

void IRLTimer::Describe(Fields& fields) {
    fields.Required("timerUI", timerUI);
    fields.Required("buyButton", buyButton);
    fields.Optional("startSound", startSound);
}

void IRLTimer::Construct(ISaveLoadService& saveLoadService, IAnalyticsService& analyticsService) {
    _saveLoadService = &saveLoadService;
    _analyticsService = &analyticsService;
}

void IRLTimer::OnFirstFrame() {
    buyButton->OnClicked.Subscribe(*this, &IRLTimer::TryBuyTimer);
    // TimeLeft depends on this duration, so it is fetched before the saved start is judged.
    timerSecDuration = Jolvane::JVRemoteConfig::GetIntValue(RemoteConfigKeyConstants::PotionTimeKey);
    const auto& saved = _saveLoadService->Data().GameData;
    // Until this flag is saved the widget stays hidden, and ActivateTimer is what shows it.
    if (!saved.DropBoostFirstShow.Value()) return timerUI->Hide(true);

    activationTime = Extensions::ConvertFromTimestamp(saved.BoostTimerActivationTime.Value());
    // A start after now is a clock set back: the time away counts as none, rather than as years more of the boost.
    KeepTimeLeftAtMost(std::chrono::seconds(timerSecDuration));
    ShowWidget();
    if (TimeLeft() > 0s)
        timerCounterRoutine = StartTask(CountDown());
    else
        OnTimerEnd.Raise();
}

void IRLTimer::TryBuyTimer() {
    const bool isBoosted = LuckyPotionController::IsBoostRunning();
    Log::Write(LogLevel::Info, isBoosted ? "True" : "False");
    if (isBoosted) return;
    // The callback holds a Ref and checks it, because this component may be gone by the time the
    // advertisement ends. One that was not watched to its reward starts nothing.
    AdController::Instance()->ShowReward(
        [self = Ref<IRLTimer>(this)](bool wasEarned) {
            if (self && wasEarned) self->OnAdWatched();
        },
        "Boost Timer");
}

void IRLTimer::OnAdWatched() {
    Taptic::Medium();
    _analyticsService->RewardAdWatched("Lucky_Potion");
    StoredValue<int>& watched = _saveLoadService->Data().AnalyticsData.TotalRewardAdWatched;
    watched.SetValue(watched.Value() + 1);
    ActivateTimer();
}

void IRLTimer::ActivateTimer() {
    if (timerCounterRoutine.IsRunning()) return;
    LuckyPotionController::Instance()->OnRwUsed();
    ShowWidget();
    if (startSound) startSound->Play();
    activationTime = Global<Clock>().LocalNow();
    _saveLoadService->Data().GameData.BoostTimerActivationTime.SetValue(Extensions::ConvertToTimestamp(activationTime));
    // Saved at once, so that closing the game right after the purchase does not lose the boost.
    _saveLoadService->ForceSave();
    // A task, so that it goes on while a story step hides the HUD.
    timerCounterRoutine = StartTask(CountDown());
}

void IRLTimer::ShowWidget() {
    if (!std::exchange(showed, true)) timerUI->Show(false);
}

std::chrono::milliseconds IRLTimer::TimeLeft() const {
    // With a duration of 600 s, a start 240 s ago leaves 360 s; a start more than 600 s ago gives
    // a negative result.
    return activationTime + std::chrono::seconds(timerSecDuration) - Global<Clock>().LocalNow();
}

void IRLTimer::KeepTimeLeftAtMost(std::chrono::milliseconds most) {
    if (TimeLeft() <= most) return;
    // Example: 200 s of 600 are left and the clock goes back an hour, so TimeLeft says 3800 s. The
    // start moves to 400 s before now, which leaves 200 s again.
    activationTime = Global<Clock>().LocalNow() + most - std::chrono::seconds(timerSecDuration);
    _saveLoadService->Data().GameData.BoostTimerActivationTime.SetValue(Extensions::ConvertToTimestamp(activationTime));
}

Task<> IRLTimer::CountDown() {
    buyButton->SetInteractable(false);
    while (TimeLeft() > 0s) {
        // Taken before the wait, to serve as the upper limit after it. In an ordinary second less
        // is left by then, and the start is not moved.
        const std::chrono::milliseconds left = TimeLeft();
        timerUI->SetTimeUI(left);
        co_await Delay(1);
        // The clock set back while the boost runs takes nothing from it and adds nothing to it.
        KeepTimeLeftAtMost(left);
    }
    timerUI->SetTimeUI(0s);
    activationTime = {};
    _saveLoadService->Data().GameData.BoostTimerActivationTime.SetValue(0);
    buyButton->SetInteractable(true);
    OnTimerEnd.Raise();
    // Saving after the event includes what its listeners have changed in the save data.
    _saveLoadService->ForceSave();
}

} // namespace game
