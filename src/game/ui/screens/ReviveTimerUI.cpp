/*
 * Runs a countdown as a coroutine that holds the full bar for half a second, then drains it
 * smoothly while the text steps once a second.
 */
#include "game/ui/screens/ReviveTimerUI.h"

namespace game {

void ReviveTimerUI::Describe(Fields& fields) {
    fields.Required("timerBar", timerBar);
    fields.Required("timerText", timerText);
    fields.Optional("reviveSeconds", reviveSeconds);
    fields.Check(reviveSeconds > 0, "reviveSeconds must be above 0");
}

void ReviveTimerUI::StartTimer() {
    // Two routines at once would both write to the text and bar.
    _timer.Stop();
    _timer = StartRoutine(TimerRoutine());
}

Task<> ReviveTimerUI::TimerRoutine() {
    int remaining = reviveSeconds;
    timerText->SetText(std::to_string(remaining));
    // `StopTimer` ends the routine, but the last fill tween may still be moving the bar.
    tween::Kill(*timerBar);
    timerBar->SetFillAmount(1);
    co_await Delay(0.5f);
    while (remaining > 0) {
        --remaining;
        // The bar runs ahead of the text: with 10 seconds it drains from 1 to 0.9 while the text
        // still reads 10. The casts avoid integer division, which would give 0.
        tween::Fill(*timerBar, static_cast<float>(remaining) / static_cast<float>(reviveSeconds), 1)
            .SetEase(Ease::Linear);
        co_await Delay(1);
        timerText->SetText(std::to_string(remaining));
        Node& textNode = timerText->GetNode();
        tween::Kill(textNode);
        // A killed shake can leave the text at an odd scale.
        textNode.SetLocalScale(1);
        tween::ShakeScale(textNode, 0.5f, {.strength = 0.5f, .vibrato = 10, .randomness = 0, .fadeOut = true});
    }
}

REGISTER_COMPONENT(ReviveTimerUI);

} // namespace game
