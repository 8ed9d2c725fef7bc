#include "game/world/stations/StationTimer.h"

#include "game/core/helpers/Extensions.h"

namespace game {

namespace {
constexpr double SaveInterval = 5;
/// Keeps a record from a wildly wrong clock within what an int holds.
constexpr double LongestWait = 2e9;
} // namespace

std::int64_t StationTimer::Timestamp() {
    return Extensions::ConvertToTimestamp(Global<Clock>().LocalNow());
}

void StationTimer::Start(float seconds, float total) {
    StopTasks();
    state = StationState::Counting;
    currentTimeLeft = seconds;
    totalTime = total;
    StartTask(CountDown());
}

void StationTimer::Resume(int savedTimeLeft, std::int64_t savedAt, std::optional<float> total) {
    // In doubles, where no saved number can overflow. A clock set back gives no time, rather than years more.
    const double elapsed = std::max(0.0, static_cast<double>(Timestamp()) - static_cast<double>(savedAt));
    const auto left = static_cast<float>(savedTimeLeft - elapsed);
    if (savedTimeLeft <= 0 || left < 0) {
        BecomeClaimable();
    } else {
        Start(left, total.value_or(left));
    }
}

void StationTimer::Reset() {
    StopTasks();
    state = StationState::Idle;
    currentTimeLeft = 0;
}

int StationTimer::WholeSecondsLeft() const {
    return static_cast<int>(std::min<double>(std::ceil(currentTimeLeft), LongestWait));
}

Task<> StationTimer::CountDown() {
    // Against a deadline, since a frame's length gets lost in a float that holds hours.
    const double deadline = Time::Now() + currentTimeLeft;
    double nextSave = Time::Now() + SaveInterval;
    co_await NextFrame();
    while (Time::Now() < deadline) {
        currentTimeLeft = static_cast<float>(deadline - Time::Now());
        if (Time::Now() >= nextSave) {
            nextSave += SaveInterval;
            OnSaveDue.Raise();
        }
        co_await NextFrame();
    }
    BecomeClaimable();
}

void StationTimer::BecomeClaimable() {
    state = StationState::Claimable;
    currentTimeLeft = 0;
    OnClaimable.Raise();
}

} // namespace game
