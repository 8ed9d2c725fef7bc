#pragma once

#include <memory>

#include "engine/physics/ColliderShape.h"
#include "engine/scene/Node.h"

namespace engine {

class Volume;

/// A solid or a trigger on its node's layer. It follows its node, and is on while it is enabled and the node is live.
///
/// A trigger meets the solids and triggers of the layers that touch its own, and every component on both nodes hears
/// of it in the physics step. When one of the two is switched off or destroyed, only the other hears the exit.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Describe(Fields& fields) override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    /// A swept trigger also meets what it passed between two steps, the nearest first.
    bool IsSwept() const { return swept; }

    /// The shape at the node's present scale in the world.
    ColliderShape Shape() const { return ShapeAt(GetNode().WorldScale()); }
    /// Also right while the collider is off.
    Bounds WorldBounds() const;

protected:
    virtual ColliderShape ShapeAt(Vec3 scale) const = 0;
    /// To be called when what `ShapeAt` returns has changed.
    void Reshape();

private:
    friend class PhysicsWorld;

    void OnEnabled() final;
    void OnDisabled() final;
    void OnDestroyed() final;

    bool isTrigger = false;
    bool swept = false;
    /// Made when first switched on and then kept, so that switching costs no allocation.
    std::unique_ptr<Volume> volume;
};

} // namespace engine
