#pragma once

#include "game/Prelude.h"

namespace game {

/// Counts seconds down in real time, one tick at a time. A handler may restart, stop or destroy the timer.
class GameTimer final : public TaskOwner {
public:
    static constexpr int OneSecond = 1000;

    /// Counts `time` seconds down in ticks of `interval` milliseconds, in place of any running countdown.
    void StartTimer(int time, int interval = OneSecond);

    /// Pausing works in whole ticks: neither the one in which it begins nor the first after `ResumeTimer` counts.
    void PauseTimer();
    void ResumeTimer();

    /// Ends the countdown and raises `OnTimeIsOver`, also when none was running.
    void StopTimer();
    /// Ends the countdown without raising anything.
    void Dispose();

    bool Ready() const { return TimeLeft <= 0; }
    /// The whole seconds left, rounded down.
    int GetTimeLeft() const { return ToInt(TimeLeft); }

    /// Raised at the start and after each counted tick, with the time left rounded to whole seconds.
    Event<double> OnElapsed;
    Event<> OnTimeIsOver;

    bool TimerStarted = false;
    /// Seconds.
    double TimeLeft = 0;

private:
    Task<> CountDown(float tickSeconds);
    void Cancel();

    bool _isOnPause = false;
    bool _hasBeenPaused = false;
    /// Changes whenever a countdown is cancelled, by which one that is raising an event learns of it.
    int _countdown = 0;
};

} // namespace game
