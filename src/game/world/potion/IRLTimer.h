#pragma once

#include "engine/platform/Clock.h"
#include "game/core/foundation/ImprovedBehaviour.h"

namespace engine {
class Button;
class SoundEmitter;
} // namespace engine

namespace game {

class IAnalyticsService;
class ISaveLoadService;
class TimerUI;

/// Sells the lucky potion's boost for an advertisement, and counts it down by the wall clock. The start is saved, so
/// the boost runs on between levels and while the game is closed.
class IRLTimer final : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IAnalyticsService& analyticsService);

    void TryBuyTimer();
    /// Ignored while the boost runs.
    void ActivateTimer();

    Event<> OnTimerEnd;

private:
    void OnFirstFrame() override;
    void OnAdWatched();
    void ShowWidget();
    std::chrono::milliseconds TimeLeft() const;
    /// Moves the stored start so that no more than `most` is left, as after a clock set back.
    void KeepTimeLeftAtMost(std::chrono::milliseconds most);
    Task<> CountDown();

    Ref<TimerUI> timerUI;
    Ref<Button> buyButton;
    Ref<SoundEmitter> startSound;

    int timerSecDuration = 0;
    bool showed = false;
    LocalTime activationTime;
    TaskHandle timerCounterRoutine;

    ISaveLoadService* _saveLoadService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
};

} // namespace game
