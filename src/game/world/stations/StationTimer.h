#pragma once

#include "game/Prelude.h"

namespace game {

enum class StationState { Idle, Counting, Claimable };

/// The wait between paying at a station and claiming what was paid for. It counts game time while the level runs, and
/// the wall clock between a save and the next load.
class StationTimer final : private TaskOwner {
public:
    /// A panel offers the claim once fewer seconds than this are left.
    static constexpr float EarlyClaimSeconds = 1;

    /// The wall clock, as saved records hold it.
    static std::int64_t Timestamp();

    /// The progress bar measures `seconds` against `total`.
    void Start(float seconds, float total);
    /// Goes on from a record. Without `total`, the bar measures only what is left.
    void Resume(int savedTimeLeft, std::int64_t savedAt, std::optional<float> total = {});
    void Reset();

    StationState State() const { return state; }
    /// Something has been paid for and not yet received.
    bool IsPending() const { return state != StationState::Idle; }
    bool CanClaim() const { return IsPending() && currentTimeLeft < EarlyClaimSeconds; }
    float TimeLeft() const { return currentTimeLeft; }
    int WholeSecondsLeft() const;
    /// From 0 to 1.
    float Fill() const { return totalTime > 0 ? Clamp01(1 - currentTimeLeft / totalTime) : 1; }

    /// Every five seconds while it counts.
    Event<> OnSaveDue;
    /// The count has run out, now or while the game was closed.
    Event<> OnClaimable;

private:
    Task<> CountDown();
    void BecomeClaimable();

    StationState state = StationState::Idle;
    float currentTimeLeft = 0;
    float totalTime = 0;
};

} // namespace game
