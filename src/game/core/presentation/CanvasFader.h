#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"

namespace game {

/// Pulses a group's alpha between two values, for ever.
class CanvasFader final : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    Ref<CanvasGroup> content;
    float startingValue = 0;
    float endValue = 1;
    float fadeTime = 1;
};

} // namespace game
