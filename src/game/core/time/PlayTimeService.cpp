/*
 * Keeps a running total of seconds played, which Initialize reads from the save once and later
 * steps write back over it. Countdown expiry and quitting both go through SavePlayTime, which adds
 * a fixed step, stores the total and reports it. The save must be loaded before Initialize, as the
 * total is not read again.
 */
#include "game/core/time/PlayTimeService.h"

#include "engine/app/Lifecycle.h"
#include "game/services/providers/ServiceProviders.h"

namespace game {

PlayTimeService::PlayTimeService(ISaveLoadService& saveLoadService) : _saveLoadService(&saveLoadService) {}

void PlayTimeService::Initialize() {
    _playTime = _saveLoadService->Data().AnalyticsData.TotalPlayTimeInSecond.Value();
    RunTimer();
    SubscribeEvents();
}

void PlayTimeService::RunTimer() {
    _gameTimer.StartTimer(UpdateInterval);
}

void PlayTimeService::SubscribeEvents() {
    _gameTimer.OnTimeIsOver.Subscribe(*this, &PlayTimeService::OnTimeIsOver);
    Global<Lifecycle>().OnQuitting.Subscribe(*this, &PlayTimeService::Quitting);
}

void PlayTimeService::UnsubscribeEvents() {
    _gameTimer.OnTimeIsOver.Unsubscribe(*this);
    Global<Lifecycle>().OnQuitting.Unsubscribe(*this);
}

void PlayTimeService::OnTimeIsOver() {
    SavePlayTime();
    RunTimer();
}

// Adds a whole step whatever time has really passed: from 3600, an expiry gives 3630, and a quit
// five seconds later gives 3660.
void PlayTimeService::SavePlayTime() {
    // The total comes from the save, and so may stand at the very end of the range.
    _playTime = ToInt(static_cast<double>(_playTime) + UpdateInterval);
    _saveLoadService->Data().AnalyticsData.TotalPlayTimeInSecond.SetValue(_playTime);
    Providers().analytics->SendDesignEvent("Playtime", static_cast<float>(_playTime));
}

void PlayTimeService::Quitting() {
    // Dispose does not raise OnTimeIsOver, so the last step is added once.
    _gameTimer.Dispose();
    SavePlayTime();
    UnsubscribeEvents();
}

} // namespace game
