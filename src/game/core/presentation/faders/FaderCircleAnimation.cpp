/*
 * Gathers the tweens of all discs in one sequence: each disc adds a scale and a fade, both
 * inserted at time 0, so they run side by side and the sequence ends with the longest. Timed and
 * immediate requests alike kill the earlier sequence first, so two never drive the discs together.
 */
#include "game/core/presentation/faders/FaderCircleAnimation.h"

namespace game {

void FaderCircleAnimation::AnimationData::Describe(Fields& fields) {
    fields.Required("image", image);
    fields.Optional("showScaleSize", showScaleSize);
    fields.Optional("hideScaleSize", hideScaleSize);
    fields.Optional("showScaleDuration", showScaleDuration);
    fields.Optional("hideScaleDuration", hideScaleDuration);
    fields.Optional("showFadeDuration", showFadeDuration);
    fields.Optional("hideFadeDuration", hideFadeDuration);
    fields.Optional("showFadeOut", showFadeOut);
    fields.Optional("scaleEase", scaleEase);
    fields.Optional("fadeEase", fadeEase);
}

void FaderCircleAnimation::Describe(Fields& fields) {
    fields.Required("animationItems", animationItems);
    fields.Required("logo", logo);
}

void FaderCircleAnimation::Show(Callback<> callback) {
    RestartSequence();
    for (const AnimationData& item : animationItems) {
        // A flashing disc fades up and back within the same showFadeDuration: 0.5 seconds become
        // two loops of 0.25, the second played backwards by the yoyo.
        const int loops = item.showFadeOut ? 2 : 1;
        const Tween grow = tween::Scale(item.image->GetNode(), item.showScaleSize, item.showScaleDuration);
        const Tween fade = tween::Fade(*item.image, 1, item.showFadeDuration / static_cast<float>(loops));
        animationSequence.Insert(0, grow.SetEase(item.scaleEase));
        animationSequence.Insert(0, fade.SetEase(item.fadeEase).SetLoops(loops, LoopType::Yoyo));
    }
    if (callback) animationSequence.OnComplete(*this, std::move(callback));
}

void FaderCircleAnimation::Hide(Callback<> callback) {
    RestartSequence();
    for (const AnimationData& item : animationItems) {
        const Tween shrink = tween::Scale(item.image->GetNode(), item.hideScaleSize, item.hideScaleDuration);
        // From makes the shrink begin at the shown size, whatever scale the disc has when the hide
        // is asked for.
        animationSequence.Insert(0, shrink.From(Vec3(item.showScaleSize)).SetEase(item.scaleEase));
        animationSequence.Insert(0, tween::Fade(*item.image, 0, item.hideFadeDuration).SetEase(item.fadeEase));
    }
    // Hooked even without a callback, unlike in Show, because the discs must still be reset:
    // hideScaleSize need not be 0, while SetItems leaves scale and alpha at 0. The callback runs
    // before that reset.
    animationSequence.OnComplete(*this, [this, callback = std::move(callback)] {
        if (callback) callback();
        SetItems(false);
    });
}

void FaderCircleAnimation::ShowImmediately() {
    animationSequence.Kill();
    // Undoes the deactivation that HideImmediately makes.
    GetNode().SetActive(true);
    SetItems(true);
    logo->GetNode().SetLocalScale(0);
}

void FaderCircleAnimation::HideImmediately() {
    animationSequence.Kill();
    GetNode().SetActive(false);
    SetItems(false);
}

// The kill must come before the assignment, which replaces the only handle kept to the running
// sequence.
void FaderCircleAnimation::RestartSequence() {
    animationSequence.Kill();
    animationSequence = tween::Sequence(*this);
}

// Writes the end state straight to the discs, without regard to showFadeOut or hideScaleSize.
void FaderCircleAnimation::SetItems(bool areShown) const {
    for (const AnimationData& item : animationItems) {
        item.image->GetNode().SetLocalScale(areShown ? item.showScaleSize : 0);
        item.image->SetAlpha(areShown ? 1 : 0);
    }
}

REGISTER_COMPONENT(FaderCircleAnimation);

} // namespace game
