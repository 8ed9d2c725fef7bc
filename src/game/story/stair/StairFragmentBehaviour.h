#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/Prelude.h"

namespace game {

/// One piece of the stair: it lies hidden in place, flies off when the stair breaks and finds its way back.
class StairFragmentBehaviour final : public Component {
public:
    static constexpr float GravityMultiplier = 1.4f;

    void Describe(Fields& fields) override;

    void Init();
    void Destruct();
    /// Ends when the piece has settled in its place.
    Task<> Restore();
    void SetKinematic();
    void SetDynamic();

    /// How long the last leg of the way back takes from this far away.
    static float ReturnTime(float distance) { return 0.4f + 0.8f * std::min(distance / 20.0f, 1.0f); }

private:
    void OnPhysicsStep() override;

    Template restoreStartParticleTemplate;
    float _defaultGravityY = -9.81f;
    Ref<RigidBody> _rigidbody;
    Ref<Collider> _collider;
    Vec3 _defaultPosition;
    Quat _defaultRotation;
    bool _changeGravity = false;
};

} // namespace game
