/*
 * Runs a ride's countdown: Show fades the group in and starts a timer, whose ticks rewrite the
 * text and whose end fades the group out.
 */
#include "game/progression/mounts/MountTimerBehaviour.h"

#include "game/core/helpers/NumberTexts.h"

namespace game {

namespace {
constexpr int RideSeconds = 180;
constexpr float FadeTime = 0.6f;
} // namespace

void MountTimerBehaviour::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("timerText", timerText);
}

void MountTimerBehaviour::Show() {
    Fade(1);
    // Replaces a timer that still runs, so a second ride starts again from 180 seconds instead of
    // adding to the first.
    _gameTimer.emplace();
    _gameTimer->OnElapsed.Subscribe(
        *this, [this](double left) { timerText->SetText(TimeTextHelper::GetFormattedTimeFromSeconds(left)); });
    _gameTimer->OnTimeIsOver.Subscribe(*this, [this] { Fade(0); });
    _gameTimer->StartTimer(RideSeconds);
}

void MountTimerBehaviour::Fade(float alpha) const {
    tween::Kill(*canvasGroup);
    tween::Fade(*canvasGroup, alpha, FadeTime);
}

REGISTER_COMPONENT(MountTimerBehaviour);

} // namespace game
