#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/core/presentation/faders/BaseSceneFaderAnimation.h"

namespace game {

/// Fades a dark screen in and out, with a turning ring and a line that counts dots.
class FaderBlackScreenAnimation final : public BaseSceneFaderAnimation {
public:
    void Describe(Fields& fields) override;

    void Hide(Callback<> callback) override;
    void HideImmediately() override;
    void Show(Callback<> callback) override;
    void ShowImmediately() override;

private:
    Tween FadeTo(float alpha, Callback<> callback);
    void Cover(bool isCovering);
    void RefreshLoadingText() const;

    float fadeTime = 0.5f;
    Ease fadeEase = Ease::Linear;
    Ref<Image> fadeImage;
    Ref<Image> loadingCircle;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> loadingTextCanvas;
    Ref<Text> loadingText;
    std::string loadingTextStr = "Loading";
    float dotsSpeed = 1;
    float circleRotateTime = 100;
};

} // namespace game
