/*
 * Turns a bone toward its target each late frame, after first taking back its own previous turn.
 */
#include "engine/animation/AimConstraint.h"

#include "engine/animation/Animator.h"
#include "engine/scene/NodeFinder.h"

namespace engine {

void AimConstraint::Describe(Fields& fields) {
    fields.Optional("bone", bone);
    fields.Required("target", target);
    fields.Optional("aimAxis", aimAxis);
    fields.Optional("maxAngle", maxAngle);
    fields.Optional("weight", weight);
    fields.Check(Length(aimAxis) > MinDirectionLength, "aimAxis must have a direction");
    fields.Check(weight >= 0 && weight <= 1, "weight must be from 0 to 1");
}

// Runs just after the animator, whose pose would otherwise overwrite the turn.
int AimConstraint::ExecutionOrder() const {
    return Animator::Order + 1;
}

void AimConstraint::OnLateFrame() {
    Release();
    if (weight == 0 || !target) return;

    Node& node = Bone();
    // Brought into the bone's own space, where aimAxis is given.
    const Vec3 wanted = Inverse(node.Rotation()) * (target->Position() - node.Position());
    const Vec3 hinge = Normalized(Cross(Normalized(aimAxis), Normalized(wanted)));
    if (hinge == Vec3()) return;

    const Quat before = node.LocalRotation();
    // The limit applies before the weight: 60 degrees off, with maxAngle 40 and weight 0.5, turns
    // by 20.
    node.Rotate(AngleAxis(std::min(Angle(aimAxis, wanted), maxAngle) * weight, hinge));
    lastTurn = Turn{before, node.LocalRotation()};
}

void AimConstraint::Release() {
    // Without this, turns would pile up on a bone that nothing animates.
    if (lastTurn && Bone().LocalRotation() == lastTurn->after) Bone().SetLocalRotation(lastTurn->before);
    lastTurn.reset();
}

REGISTER_COMPONENT(AimConstraint);

} // namespace engine
