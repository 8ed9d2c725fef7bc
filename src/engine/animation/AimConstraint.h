#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

/// Turns a bone toward a target, on top of whatever animates it.
class AimConstraint final : public Component {
public:
    void Describe(Fields& fields) override;

    float Weight() const { return weight; }
    /// From 0, which leaves the bone alone, to 1.
    void SetWeight(float value) { weight = Clamp01(value); }

private:
    struct Turn {
        Quat before;
        Quat after;
    };

    int ExecutionOrder() const override;
    void OnDisabled() override { Release(); }
    void OnLateFrame() override;

    Node& Bone() const { return bone ? *bone : GetNode(); }
    /// Undoes the last frame's turn, unless something has posed the bone since.
    void Release();

    Ref<Node> bone;
    Ref<Node> target;
    Vec3 aimAxis = axis::Forward;
    float maxAngle = 180;
    float weight = 1;
    std::optional<Turn> lastTurn;
};

} // namespace engine
