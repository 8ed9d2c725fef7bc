#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/Prelude.h"

namespace game {

/// Counts the seconds left to revive down on a text and a draining bar.
class ReviveTimerUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts again from the full time.
    void StartTimer();
    void StopTimer() { _timer.Stop(); }

private:
    Task<> TimerRoutine();

    Ref<Image> timerBar;
    Ref<Text> timerText;
    int reviveSeconds = 10;
    TaskHandle _timer;
};

} // namespace game
