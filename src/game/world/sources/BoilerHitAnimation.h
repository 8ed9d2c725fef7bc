#pragma once

#include "game/Prelude.h"
#include "game/world/sources/SourceLook.h"

namespace game {

/// The potion sinks and its vapour thins as the boiler is emptied.
class BoilerHitAnimation final : public SourceLook {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnHpChanged(int newHp) override;
    void SetTargets(int health);

    Ref<Node> _potionPlane;
    Vec3 _fullHpPosition;
    Vec3 _zeroHpPosition;
    Ref<Node> _particlesParent;
    Vec3 _fullHpScale{1};
    Vec3 _zeroHpScale{0.1f};
    float _speed = 2;

    Vec3 _targetPosition;
    Vec3 _targetScale;
};

} // namespace game
