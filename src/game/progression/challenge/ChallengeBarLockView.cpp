/*
 * Fades the lock panel in and out and writes the time left, which ChallengeBarRestartController
 * passes in as its timer ticks, since the view keeps no clock itself.
 */
#include "game/progression/challenge/ChallengeBarLockView.h"

#include "game/core/helpers/NumberTexts.h"
#include "game/progression/challenge/ChallengeBarHelpers.h"

namespace game {

namespace {

using ChallengeBarHelpers::FadeTo;

} // namespace

void ChallengeBarLockView::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("timerText", timerText);
}

void ChallengeBarLockView::Show() {
    FadeTo(*canvasGroup, 1);
}

void ChallengeBarLockView::Destroy() {
    // The node has to outlive the fade, so it is destroyed on completion, not in this call.
    FadeTo(*canvasGroup, 0).OnComplete(*this, [this] { GetNode().Destroy(); });
}

void ChallengeBarLockView::UpdateTimerText(double durationInSeconds) {
    timerText->SetText(TimeTextHelper::GetFormattedTimeFromSeconds(durationInSeconds));
}

REGISTER_COMPONENT(ChallengeBarLockView);

} // namespace game
