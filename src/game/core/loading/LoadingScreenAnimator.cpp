/*
 * Drives the loading screen's visuals with three sets of tweens: one fade of the canvas group's
 * alpha, one loop that fills the circle, and one loop for each drawn letter. A show starts the
 * loops along with the fade in, and a hide stops them before the fade out. The instant variants
 * kill a running fade before they set the alpha, since that fade would otherwise go on changing
 * it.
 */
#include "game/core/loading/LoadingScreenAnimator.h"

namespace game {

namespace {

constexpr float FadeTime = 1.25f;
constexpr Ease FadeEase = Ease::InOutCubic;
constexpr std::string_view LoadingTextValue = "Loading...";
/// One fill of the circle.
constexpr float AnimationDuration = 3;
constexpr float BouncePause = 4;
constexpr float BounceTime = 0.4f;
constexpr float BounceHeight = 25;

} // namespace

void LoadingScreenAnimator::Describe(Fields& fields) {
    fields.Required("loadingCircle", loadingCircle);
    fields.Required("loadingText", loadingText);
    fields.Required("loadingTextAnimationCurve", loadingTextAnimationCurve);
}

void LoadingScreenAnimator::ShowInstantly() {
    _fade.Kill();
    _canvasGroup->SetAlpha(1);
    PlayAnimations();
    EnableCanvasGroup();
}

Task<> LoadingScreenAnimator::ShowSmoothly() {
    EnableCanvasGroup();
    PlayAnimations();
    co_await FadeTo(1);
}

void LoadingScreenAnimator::HideInstantly() {
    _fade.Kill();
    _canvasGroup->SetAlpha(0);
    StopAnimations();
    DisableCanvasGroup();
}

Task<> LoadingScreenAnimator::HideSmoothly() {
    DisableCanvasGroup();
    StopAnimations();
    co_await FadeTo(0);
}

bool LoadingScreenAnimator::IsHidden() const {
    // An alpha of 0 is not enough on its own: a smooth show can start from 0, so a fade in
    // progress counts as not hidden.
    return _canvasGroup->Alpha() == 0 && !_fade.IsActive();
}

void LoadingScreenAnimator::OnWake() {
    _canvasGroup = RequireComponent<CanvasGroup>();
    loadingText->SetText(LoadingTextValue);
}

void LoadingScreenAnimator::EnableCanvasGroup() {
    _canvasGroup->SetTakesInput(true);
}

void LoadingScreenAnimator::DisableCanvasGroup() {
    _canvasGroup->SetTakesInput(false);
}

Tween LoadingScreenAnimator::FadeTo(float alpha) {
    _fade.Kill();
    _fade = tween::Fade(*_canvasGroup, alpha, FadeTime).SetEase(FadeEase).SetUnscaled();
    return _fade;
}

void LoadingScreenAnimator::PlayAnimations() {
    // Without this, a second show would stack new loops on the ones still running.
    StopAnimations();
    PlayCircleAnimation();
    PlayLoadingTextAnimation();
}

void LoadingScreenAnimator::PlayCircleAnimation() {
    _circleAnimation = tween::Fill(*loadingCircle, 1, AnimationDuration).From(0.0f).SetLoops(Tween::Forever);
}

void LoadingScreenAnimator::PlayLoadingTextAnimation() {
    const int count = loadingText->LetterCount();
    for (int letter = 0; letter < count; ++letter) {
        // A letter that is not drawn gets no loop, but it still counts in the stagger below.
        if (!loadingText->IsLetterDrawn(letter)) continue;

        // Each round starts by putting the letter back in place, whatever height the curve ended
        // on.
        const auto rest = [this, letter] { loadingText->SetLetterOffset(letter, {}); };
        const auto lift = [this, letter](float t) {
            loadingText->SetLetterOffset(letter, {0, loadingTextAnimationCurve.Evaluate(t) * BounceHeight});
        };
        // The wait grows along the text: of ten letters, letter 0 waits 4 s and letter 5 waits 4.5
        // s before the 0.4 s bounce. The wait is part of the loop, so their rounds last 4.4 s and
        // 4.9 s, and the gap between them changes from round to round.
        _textAnimation.push_back(
            tween::Sequence(*this)
                .AppendCallback(rest)
                .AppendInterval(BouncePause + static_cast<float>(letter) / static_cast<float>(count))
                .Append(tween::Value(*this, 0.0f, 1.0f, BounceTime, lift).SetEase(Ease::Linear))
                .SetLoops(Tween::Forever)
                .SetUnscaled());
    }
}

void LoadingScreenAnimator::StopAnimations() {
    _circleAnimation.Kill();
    for (const Tween& loop : _textAnimation) loop.Kill();
    _textAnimation.clear();
}

REGISTER_COMPONENT(LoadingScreenAnimator);

} // namespace game
