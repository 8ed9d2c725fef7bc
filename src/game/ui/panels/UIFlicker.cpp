/*
 * Loops one sequence that moves the holder across while its images fade along, then pauses.
 * Stopping kills the sequence and makes the images transparent, and starting does the same first,
 * so two sweeps never run together.
 */
#include "game/ui/panels/UIFlicker.h"

namespace game {

void UIFlicker::Describe(Fields& fields) {
    fields.Optional("isAutoStart", isAutoStart);
    fields.Required("flickHolder", flickHolder);
    fields.Required("flickImage", flickImage);
    fields.Optional("flickMovement", flickMovement);
    fields.Optional("flickDelay", flickDelay);
    fields.Optional("flickInterval", flickInterval);
    fields.Optional("flickDuration", flickDuration);
    fields.Optional("flickFade", flickFade);
    fields.Optional("flickFadeCurve", flickFadeCurve);
}

void UIFlicker::StartFlicker() {
    StopFlicker();
    flickSequence = tween::Sequence(*this).Append(
        tween::LocalMoveX(*flickHolder, flickMovement.y, flickDuration).From(flickMovement.x).SetEase(Ease::Linear));
    for (const Ref<Image>& image : flickImage) {
        if (image) flickSequence.Join(tween::Fade(*image, flickFade, flickDuration).From(0.0f).SetEase(flickFadeCurve));
    }
    // With the default times a sweep of 1 second and a pause of 5 repeat every 6 seconds. The
    // starting delay is drawn anew at each start.
    flickSequence.AppendInterval(flickInterval)
        .SetDelay(Random::Range(flickDelay))
        .SetLoops(Tween::Forever)
        .SetUnscaled();
}

void UIFlicker::StopFlicker() {
    flickSequence.Kill();
    for (const Ref<Image>& image : flickImage) {
        if (image) image->SetAlpha(0);
    }
}

// Without the automatic start, a flicker begun before the first frame is left running; otherwise
// the images are cleared.
void UIFlicker::OnFirstFrame() {
    if (isAutoStart) {
        StartFlicker();
    } else if (!IsFlicking()) {
        StopFlicker();
    }
}

REGISTER_COMPONENT(UIFlicker);

} // namespace game
