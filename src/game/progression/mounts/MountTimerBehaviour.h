#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "game/Prelude.h"
#include "game/core/time/GameTimer.h"

namespace game {

/// The HUD's countdown of a ride on the broom.
class MountTimerBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();

private:
    void OnFirstFrame() override { canvasGroup->SetAlpha(0); }
    void Fade(float alpha) const;

    Ref<CanvasGroup> canvasGroup;
    Ref<Text> timerText;

    std::optional<GameTimer> _gameTimer;
};

} // namespace game
