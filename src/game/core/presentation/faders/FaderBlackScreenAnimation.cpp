/*
 * Fades a canvas group to alpha 1 or 0, and on a timed show also refreshes the loading line and
 * spins the ring. Each path, timed or immediate, first kills the tween on the canvas group, so a
 * new request replaces the old one.
 */
#include "game/core/presentation/faders/FaderBlackScreenAnimation.h"

namespace game {

namespace {
constexpr float FullTurn = -360;
constexpr std::string_view Dots = "...";
} // namespace

void FaderBlackScreenAnimation::Describe(Fields& fields) {
    fields.Optional("fadeTime", fadeTime);
    fields.Optional("fadeEase", fadeEase);
    fields.Optional("fadeImage", fadeImage);
    fields.Required("loadingCircle", loadingCircle);
    fields.Required("canvasGroup", canvasGroup);
    fields.Optional("loadingTextCanvas", loadingTextCanvas);
    fields.Required("loadingText", loadingText);
    fields.Optional("loadingTextStr", loadingTextStr);
    fields.Optional("dotsSpeed", dotsSpeed);
    fields.Optional("circleRotateTime", circleRotateTime);
    // RefreshLoadingText casts time multiplied by this speed to an unsigned type, which is
    // undefined for results of -1 and below.
    fields.Check(dotsSpeed >= 0, "dotsSpeed cannot be negative");
}

void FaderBlackScreenAnimation::Show(Callback<> callback) {
    canvasGroup->SetTakesInput(true);
    FadeTo(1, std::move(callback)).OnUpdate(*this, [this] { RefreshLoadingText(); });

    Node& circle = loadingCircle->GetNode();
    // The ring's tween belongs to its own node, so killing the fade does not end it; without this,
    // a second Show would leave two tweens setting the same angle.
    tween::Kill(circle);
    // With a Random::Value of 0.25 the ring starts at -90 and turns on to -360, taking
    // circleRotateTime whatever the start.
    tween::Value(circle, FullTurn * Random::Value(), FullTurn, circleRotateTime, [&circle](float angle) {
        circle.SetLocalRotation(Euler({0, 0, angle}));
    }).SetEase(Ease::Linear);
}

void FaderBlackScreenAnimation::Hide(Callback<> callback) {
    canvasGroup->SetTakesInput(false);
    FadeTo(0, std::move(callback));
}

void FaderBlackScreenAnimation::ShowImmediately() {
    GetNode().SetActive(true);
    Cover(true);
}

void FaderBlackScreenAnimation::HideImmediately() {
    Cover(false);
}

Tween FaderBlackScreenAnimation::FadeTo(float alpha, Callback<> callback) {
    tween::Kill(*canvasGroup);
    // Unscaled time lets the fade run on while the game's time scale is 0.
    const Tween fade = tween::Fade(*canvasGroup, alpha, fadeTime).SetEase(fadeEase).SetUnscaled();
    return callback ? fade.OnComplete(*this, std::move(callback)) : fade;
}

void FaderBlackScreenAnimation::Cover(bool isCovering) {
    // A fade still running would overwrite the alpha set below.
    tween::Kill(*canvasGroup);
    canvasGroup->SetAlpha(isCovering ? 1 : 0);
    canvasGroup->SetTakesInput(isCovering);
}

void FaderBlackScreenAnimation::RefreshLoadingText() const {
    // With a dotsSpeed of 1, time 6 gives step 6, and 6 % 4 leaves two dots; the line goes through
    // none, one, two and three before it starts again.
    const auto steps = static_cast<std::size_t>(Time::Now() * dotsSpeed);
    loadingText->Format("{}{}", loadingTextStr, Dots.substr(0, steps % (Dots.size() + 1)));
}

REGISTER_COMPONENT(FaderBlackScreenAnimation);

} // namespace game
