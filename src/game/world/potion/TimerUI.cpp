/*
 * Grows, flattens and fills a countdown label, with one scale tween on the canvas for both
 * directions.
 */
#include "game/world/potion/TimerUI.h"

#include "engine/canvas/Text.h"

namespace game {

REGISTER_COMPONENT(TimerUI);

void TimerUI::Describe(Fields& fields) {
    fields.Required("canvas", canvas);
    fields.Required("timerText", timerText);
    fields.Optional("showDuration", showDuration);
    fields.Required("showCurve", showCurve);
}

void TimerUI::Show(bool) {
    canvas->SetActive(true);
    ScaleTo(Vec3(1));
}

void TimerUI::Hide(bool imediatly) {
    if (imediatly)
        canvas->SetActive(false);
    else
        ScaleTo({1, 0, 0});
}

void TimerUI::ScaleTo(Vec3 scale) {
    // The old tween would otherwise go on pulling the scale towards its own end.
    tween::Kill(*canvas);
    tween::Scale(*canvas, scale, showDuration).SetEase(showCurve);
}

void TimerUI::SetTimeUI(std::chrono::milliseconds span) {
    // Hours are split off and fractions dropped: 3,725,000 ms is 1 h 2 min 5 s and reads 02:05.
    const std::chrono::hh_mm_ss time(span);
    timerText->Format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
}

} // namespace game
