#pragma once

#include "engine/canvas/Image.h"
#include "game/core/presentation/faders/BaseSceneFaderAnimation.h"

namespace game {

/// Covers the screen with discs that swell from its middle.
class FaderCircleAnimation final : public BaseSceneFaderAnimation {
public:
    /// How one disc moves.
    struct AnimationData {
        void Describe(Fields& fields);

        Ref<Image> image;
        float showScaleSize = 1;
        float hideScaleSize = 0;
        float showScaleDuration = 0.5f;
        float hideScaleDuration = 0.5f;
        float showFadeDuration = 0.5f;
        float hideFadeDuration = 0.5f;
        /// It only flashes up, and is gone again when the show ends.
        bool showFadeOut = false;
        Ease scaleEase = Ease::OutQuad;
        Ease fadeEase = Ease::Linear;
    };

    void Describe(Fields& fields) override;

    void Hide(Callback<> callback) override;
    void HideImmediately() override;
    void Show(Callback<> callback) override;
    void ShowImmediately() override;

private:
    void RestartSequence();
    void SetItems(bool areShown) const;

    std::vector<AnimationData> animationItems;
    Ref<Image> logo;
    TweenSequence animationSequence;
};

} // namespace game
