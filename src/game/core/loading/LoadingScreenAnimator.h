#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/Prelude.h"

namespace game {

/// Fades the loading screen, fills its circle and bounces its letters.
class LoadingScreenAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowInstantly();
    Task<> ShowSmoothly();
    void HideInstantly();
    Task<> HideSmoothly();

    bool IsHidden() const;

private:
    void OnWake() override;

    void EnableCanvasGroup();
    void DisableCanvasGroup();
    /// Takes over from a fade that is still running.
    Tween FadeTo(float alpha);
    void PlayAnimations();
    void PlayCircleAnimation();
    void PlayLoadingTextAnimation();
    void StopAnimations();

    Ref<Image> loadingCircle;
    Ref<Text> loadingText;
    /// The shape of a letter's bounce.
    Curve loadingTextAnimationCurve;

    Ref<CanvasGroup> _canvasGroup;
    Tween _fade;
    Tween _circleAnimation;
    std::vector<Tween> _textAnimation;
};

} // namespace game
