#pragma once

#include "game/core/presentation/faders/BaseSceneFaderAnimation.h"

namespace game {

/// Covers the screen with emblems that grow one after the other.
class FaderLogosScaleAnimation final : public BaseSceneFaderAnimation {
public:
    void Describe(Fields& fields) override;

    void Hide(Callback<> callback) override;
    void HideImmediately() override;
    void Show(Callback<> callback) override;
    void ShowImmediately() override;

private:
    Task<> ScaleInTurn(float scale, float duration, Callback<> callback);
    /// Also draws the order of the next animation.
    void SetScales(float scale);

    std::vector<Ref<Node>> items;
    float itemAppearTime = 1;
    float itemHideTime = 1;
    float itemAnimationDelay = 0.1f;
    Ease itemAnimationEase = Ease::InOutCubic;
};

} // namespace game
