#pragma once

#include <chrono>

#include "game/core/foundation/ImprovedBehaviour.h"

namespace engine {
class Text;
}

namespace game {

/// A countdown in minutes and seconds, which grows into view.
class TimerUI final : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;

    /// It always grows, whatever `instant` says.
    void Show(bool instant);
    void Hide(bool imediatly);
    /// Whole hours are not shown.
    void SetTimeUI(std::chrono::milliseconds span);

private:
    void ScaleTo(Vec3 scale);

    Ref<Node> canvas;
    Ref<Text> timerText;
    float showDuration = 0.4f;
    Curve showCurve;
};

} // namespace game
