#pragma once

#include "game/Prelude.h"

namespace game {

/// Turns its node, once or for ever, from the moment it wakes.
class ObjectRotateControl final : public Component {
public:
    void Describe(Fields& fields) override;

    void SimpleRotateObject();

private:
    void OnWake() override { SimpleRotateObject(); }

    bool _isLoop = false;
    Ease _rotateEaseType = Ease::Linear;
    /// Degrees.
    Vec3 _rotateValue;
    /// The seconds that one turn by `_rotateValue` takes.
    float _rotateSpeed = 0;
    Tween _rotateSequence;
};

} // namespace game
