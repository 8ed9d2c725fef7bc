/*
 * Runs the locked phase of the challenge bar. Init works out the wait that is left from the save
 * and the time away, then starts a timer whose ticks update both the save and the lock view. When
 * the wait is over, the factory resets the bar and opens a new active period. Unsubscribe is the
 * shared teardown for a repeated Init, the end of the wait and quitting.
 */
#include "game/progression/challenge/ChallengeBarRestartController.h"

#include "engine/app/Lifecycle.h"
#include "game/progression/challenge/ChallengeBarFactory.h"
#include "game/progression/challenge/ChallengeBarHelpers.h"
#include "game/progression/challenge/ChallengeBarLockView.h"

namespace game {

void ChallengeBarRestartController::Init(ChallengeBarLockView& lockView) {
    _view = &lockView;
    // Init may run again, so the earlier timer is detached and disposed before it is replaced.
    Unsubscribe();
    _gameTimer = std::make_unique<GameTimer>();
    _gameTimer->OnElapsed.Subscribe(*this, &ChallengeBarRestartController::OnElapsed);
    _gameTimer->OnTimeIsOver.Subscribe(*this, &ChallengeBarRestartController::OnTimeIsOver);
    Global<Lifecycle>().OnQuitting.Subscribe(*this, &ChallengeBarRestartController::OnQuitting);
    LegacyChallengeBarData& data = _saveLoadService->Data().ChallengeBarData;
    data.statusType.SetValue(ChallengeBarStatusType::Restarted);

    int remaining = data.restartedTimerTime.Value();
    const std::optional<int> offline = ChallengeBarHelpers::OfflineSeconds(*_saveLoadService);
    if (!offline) return;
    // With 3600 seconds left and 600 away, 3000 remain. After 14400 or more away the bar opens at
    // once, without a timer. With 0 saved and 5 seconds away, the last branch starts a full wait
    // of 14400.
    if (*offline < remaining) {
        remaining -= *offline;
    } else if (*offline >= ChallengeBarHelpers::ChallengeBarReloadDurationInSeconds) {
        Unsubscribe();
        _factory->ResetChallengeBar();
        _factory->InitUnlockedChallengeBar(ChallengeBarHelpers::ChallengeBarActiveDurationInSeconds);
        return;
    } else {
        remaining = ChallengeBarHelpers::ChallengeBarReloadDurationInSeconds;
    }
    _gameTimer->StartTimer(remaining, GameTimer::OneSecond);
}

void ChallengeBarRestartController::OnElapsed(double secondsLeft) {
    // Saving at each tick lets the next Init go on from the last second shown.
    _saveLoadService->Data().ChallengeBarData.restartedTimerTime.SetValue(ToInt(secondsLeft));
    if (_view) _view->UpdateTimerText(secondsLeft);
}

void ChallengeBarRestartController::OnTimeIsOver() {
    // The timer is detached first, so no late tick can write a lock time into the new period.
    Unsubscribe();
    _factory->ResetChallengeBar();
    _factory->InitUnlockedChallengeBar(ChallengeBarHelpers::ChallengeBarActiveDurationInSeconds);
}

void ChallengeBarRestartController::OnQuitting() {
    Unsubscribe();
}

void ChallengeBarRestartController::Unsubscribe() {
    Global<Lifecycle>().OnQuitting.Unsubscribe(*this);
    if (!_gameTimer) return;
    _gameTimer->OnElapsed.Unsubscribe(*this);
    _gameTimer->OnTimeIsOver.Unsubscribe(*this);
    _gameTimer->Dispose();
}

} // namespace game
