#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"

namespace game {

/// Floats up and down and turns, to catch the eye.
class QuestionMark final : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float moveUpValue = 0;
    Curve moveUpCurve = Curve::SmoothStep(0, 1);
    float moveUpTime = 1;
    /// Degrees a frame.
    float rotationSpeed = 1.5f;
};

} // namespace game
