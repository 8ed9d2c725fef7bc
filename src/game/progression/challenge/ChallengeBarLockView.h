#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "game/Prelude.h"

namespace game {

/// Shows in place of the bar how long it stays locked.
class ChallengeBarLockView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    /// Fades out first.
    void Destroy();
    void UpdateTimerText(double durationInSeconds);

private:
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> timerText;
};

} // namespace game
