#pragma once

#include "engine/canvas/Image.h"
#include "game/Prelude.h"

namespace game {

/// One level's mark on a progress row: done, the one being played (which pulses), or still ahead.
class LevelInProgressBarUI : public Component {
public:
    void Describe(Fields& fields) override;

    void SetActive();
    void SetInactive();
    void SetCompleted();

private:
    void OnWake() override;
    void StartPulse();
    void StopPulse();

    Ref<Image> icon;
    Asset<Sprite> activeSprite;
    Asset<Sprite> inactiveSprite;
    Asset<Sprite> completedSprite;
    float pulseDuration = 0.6f;
    float minPulseAlpha = 0.6f;
    float maxPulseAlpha = 1;
    float minPulseScale = 0.9f;
    float maxPulseScale = 1.1f;
    Ease pulseEase = Ease::InOutCirc;
    Tween _alphaPulse;
    Tween _scalePulse;
    Vec3 startScale{1};
};

} // namespace game
