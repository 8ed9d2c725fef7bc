#include "game/progression/challenge/ChallengeBarLockView.h"

#include "game/core/helpers/NumberTexts.h"
#include "game/progression/challenge/ChallengeBarHelpers.h"

namespace game {

namespace {

using ChallengeBarHelpers::FadeDuration;

} // namespace

void ChallengeBarLockView::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("timerText", timerText);
}

void ChallengeBarLockView::Show() {
    tween::Kill(*canvasGroup);
    tween::Fade(*canvasGroup, 1, FadeDuration).SetEase(Ease::Linear).SetUnscaled();
}

void ChallengeBarLockView::Destroy() {
    tween::Kill(*canvasGroup);
    tween::Fade(*canvasGroup, 0, FadeDuration).SetEase(Ease::Linear).SetUnscaled().OnComplete(*this, [this] {
        GetNode().Destroy();
    });
}

void ChallengeBarLockView::UpdateTimerText(double durationInSeconds) {
    timerText->SetText(TimeTextHelper::GetFormattedTimeFromSeconds(durationInSeconds));
}

REGISTER_COMPONENT(ChallengeBarLockView);

} // namespace game
