#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Something in the way that can be switched off. It is one of two kinds.
///
/// With a `radius` it may move, and agents steer round it; paths take no notice of it.
///
/// Without one it closes the part of the mesh where its node's collider stood at the bake, for as long as that collider
/// is on and solid. So a door opens for paths when it opens for the player.
class NavObstacle final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsMoving() const { return radius > 0; }
    float Radius() const { return radius; }
    bool IsBlocking() const;

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    float radius = 0;
    Ref<Collider> collider;
};

} // namespace engine
