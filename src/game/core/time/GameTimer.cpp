#include "game/core/time/GameTimer.h"

namespace game {

void GameTimer::StartTimer(int time, int interval) {
    Cancel();
    TimeLeft = time;

    // A countdown from 0 is over inside this call, and its handler may be the end of the timer.
    const Ref<GameTimer> alive = this;
    StartTask(CountDown(static_cast<float>(interval) / OneSecond));
    if (!alive) return;

    TimerStarted = true;
    OnElapsed.Raise(TimeLeft);
}

void GameTimer::PauseTimer() {
    _isOnPause = true;
    _hasBeenPaused = true;
}

void GameTimer::ResumeTimer() {
    _isOnPause = false;
}

void GameTimer::StopTimer() {
    Dispose();
    OnTimeIsOver.Raise();
}

void GameTimer::Dispose() {
    if (!TimerStarted) return;
    TimerStarted = false;
    Cancel();
}

void GameTimer::Cancel() {
    ++_countdown;
    StopTasks();
}

Task<> GameTimer::CountDown(float tickSeconds) {
    const Ref<GameTimer> alive = this;
    const int countdown = _countdown;

    while (!Ready()) {
        if (_isOnPause) {
            _hasBeenPaused = true;
            co_await DelayRealtime(tickSeconds);
            continue;
        }

        const double tickStart = Time::Realtime();
        co_await DelayRealtime(tickSeconds);
        if (std::exchange(_hasBeenPaused, false)) continue;

        // A tick that rounding made a hair short would leave a remainder that costs one more whole tick.
        const double elapsed = std::max<double>(Time::Realtime() - tickStart, tickSeconds);
        TimeLeft = std::max(TimeLeft - elapsed, 0.0);
        OnElapsed.Raise(Round(static_cast<float>(TimeLeft)));
        if (!alive || countdown != _countdown) co_return;
    }
    StopTimer();
}

} // namespace game
