/*
 * Animates one arrow with two mechanisms side by side: tweens drive its scale, while its position
 * is set directly, by MoveTo or by the FlyBack routine. The active flag gates them: ShowFrom
 * raises it, Hide lowers it, a repeat of either does nothing, and MoveTo acts only in between.
 */
#include "game/world/hints/PointingArrow.h"

namespace game {

namespace {
/// The share of what is left that a second of gliding closes.
constexpr float GlideSpeed = 10;
} // namespace

void PointingArrow::Describe(Fields& fields) {
    fields.Optional("animationCurve", animationCurve);
    fields.Optional("duration", duration);
}

void PointingArrow::ShowFrom(const Node& from, const Node& lookTarget) {
    if (std::exchange(_isActive, true)) return;
    // A fly-back left from the last Hide would go on overwriting the position set below.
    _hideMoveRoutine.Stop();
    Node& node = GetNode();
    node.SetActive(true);
    node.SetPosition(from.Position());
    node.LookAt(lookTarget.Position());
    node.SetLocalScale(0);
    // Hide's shrink must go too, since its completion would deactivate the node just shown.
    tween::Kill(node);
    tween::Scale(node, 1, duration).SetEase(animationCurve);
}

void PointingArrow::MoveTo(Vec3 position, Quat rotation, bool isInstant) {
    if (!_isActive) return;
    // In a frame of 0.02 s the share is 0.2, a fifth of what is left.
    const float share = isInstant ? 1 : Time::Delta() * GlideSpeed;
    GetNode().SetPosition(Lerp(GetNode().Position(), position, share));
    GetNode().SetRotation(Nlerp(GetNode().Rotation(), rotation, share));
}

void PointingArrow::Hide(Node& target, bool isInstant) {
    if (!std::exchange(_isActive, false)) return;
    tween::Kill(GetNode());
    tween::Scale(GetNode(), 0, duration).SetEase(animationCurve).OnComplete(*this, [this] {
        GetNode().SetActive(false);
    });
    if (!isInstant) _hideMoveRoutine = StartRoutine(FlyBack(target));
}

Task<> PointingArrow::FlyBack(Ref<Node> target) {
    const Vec3 start = GetNode().Position();
    for (float elapsed = 0; elapsed < duration && target; elapsed += Time::Delta()) {
        GetNode().SetPosition(Lerp(start, target->Position(), animationCurve.Evaluate(elapsed / duration)));
        co_await NextFrame();
    }
}

REGISTER_COMPONENT(PointingArrow);

} // namespace game
