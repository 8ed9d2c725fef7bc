#pragma once

#include "game/services/studio/QuillatPrelude.h"

namespace QuillatSpace {

/// Adds up the time for which the backend cannot be reached, and reports it once the backend answers again.
class QuillatOfflineManager final : public TaskOwner {
public:
    /// An outage is counted in stretches of at least this many seconds; a shorter rest is not counted.
    static constexpr float WaitForSecounds = 10;

    static void StartTracking();
    static void CancelOfflineTask();

private:
    Task<> Track();
    void OnReachable();
    void OnUnreachable(double tickTime);

    /// The real time at which the present stretch began.
    std::optional<double> _startTime;
};

} // namespace QuillatSpace
