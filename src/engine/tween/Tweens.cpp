/*
 * Builds tweens for a node's position, rotation and scale, and starts sequences. The public
 * functions go through `Whole` or `OneAxis` to get a started tween with a getter, a setter and an
 * end value. Special motions then overwrite fields of that fresh state, such as path, swings or
 * end, which works because nothing is computed from them before the runner first steps it.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Global.h"
#include "engine/base/Random.h"
#include "engine/tween/TweenRunner.h"

namespace engine::tween {

using detail::TweenPath;
using detail::TweenState;

namespace {

// Only for a tween just started on a living target, as an ended one has no state to refer to.
TweenState& StateOf(Tween tween) {
    return *TweenRunner::StateOf(tween);
}

template <class T, T (Node::*Get)() const, void (Node::*Set)(T)>
Tween Whole(Node& node, T to, float duration, TweenPath path = TweenPath::Straight) {
    // The lambdas may hold the node by reference because a tween dies with its target.
    const Tween tween =
        To(node, [&node] { return (node.*Get)(); }, [&node](T value) { (node.*Set)(value); }, to, duration);
    if (TweenState* state = TweenRunner::StateOf(tween)) state->path = path;
    return tween;
}

template <Vec3 (Node::*Get)() const, void (Node::*Set)(Vec3)>
Tween OneAxis(Node& node, int index, float to, float duration) {
    const auto set = [&node, index](float value) {
        // The other axes are read afresh for each write, so `LocalMoveX` and `LocalMoveY` can run
        // on one node together.
        Vec3 whole = (node.*Get)();
        whole[index] = value;
        (node.*Set)(whole);
    };
    return To(node, [&node, index] { return (node.*Get)()[index]; }, set, to, duration);
}

Tween LocalTurn(Node& node, Quat to, float duration, TweenPath path) {
    return Whole<Quat, &Node::LocalRotation, &Node::SetLocalRotation>(node, to, duration, path);
}

/// Makes a tween swing round its start value instead of leaving it.
TweenState& Swinging(Tween tween, TweenPath path, int vibrato) {
    TweenState& state = StateOf(tween);
    state.path = path;
    // Eased progress would bunch the swings; linear gives each the same time.
    state.ease = Ease::Linear;
    // Vibrato counts swings per second: 10 for 0.5 s make 5. It takes at least 2, because the
    // first and last points are at rest and a single swing would show nothing.
    state.swings = std::max(2, ToInt(static_cast<float>(vibrato) * state.duration));
    return state;
}

Tween Shaking(Tween tween, TweenPath path, Shake shake) {
    TweenState& state = Swinging(tween, path, shake.vibrato);
    state.shake = shake;
    // Drawn once, since `SwingOffset` recomputes its points from it each time.
    state.seed = static_cast<std::uint32_t>(Random::IntBelow(0, 1 << 30));
    return tween;
}

} // namespace

TweenSequence Sequence(const Object& owner) {
    return TweenSequence(Global<TweenRunner>().Start(owner, TweenPath::Sequence, 0).SetEase(Ease::Linear));
}

void Kill(const Object& target) {
    Global<TweenRunner>().Kill(target);
}

Tween Packed(const Object& target, Callback<Vec4()> get, Callback<void(Vec4)> set, Vec4 to, float duration) {
    const Tween tween = Global<TweenRunner>().Start(target, TweenPath::Straight, duration);
    if (TweenState* state = TweenRunner::StateOf(tween)) {
        // The getter is not called here but when the tween begins, so a delayed tween starts from
        // the value of that moment.
        state->get = std::move(get);
        state->set = std::move(set);
        state->end = to;
    }
    return tween;
}

Tween Move(Node& node, Vec3 to, float duration) {
    return Whole<Vec3, &Node::Position, &Node::SetPosition>(node, to, duration);
}

Tween MoveY(Node& node, float to, float duration) {
    return OneAxis<&Node::Position, &Node::SetPosition>(node, 1, to, duration);
}

Tween LocalMove(Node& node, Vec3 to, float duration) {
    return Whole<Vec3, &Node::LocalPosition, &Node::SetLocalPosition>(node, to, duration);
}

Tween LocalMoveX(Node& node, float to, float duration) {
    return OneAxis<&Node::LocalPosition, &Node::SetLocalPosition>(node, 0, to, duration);
}

Tween LocalMoveY(Node& node, float to, float duration) {
    return OneAxis<&Node::LocalPosition, &Node::SetLocalPosition>(node, 1, to, duration);
}

Tween Jump(Node& node, Vec3 to, float height, int jumps, float duration) {
    // One progress drives both the way and the hops, so linear easing makes the hops equally long.
    const Tween tween = Move(node, to, duration).SetEase(Ease::Linear);
    TweenState& state = StateOf(tween);
    state.path = TweenPath::Jump;
    state.amount = height;
    state.swings = jumps;
    return tween;
}

Tween Rotate(Node& node, Quat to, float duration) {
    return Whole<Quat, &Node::Rotation, &Node::SetRotation>(node, to, duration, TweenPath::Arc);
}

Tween LocalRotate(Node& node, Vec3 degrees, float duration) {
    // Degrees become one rotation here, so whole turns are lost; `LocalRotateBy` keeps them.
    return LocalTurn(node, Euler(degrees), duration, TweenPath::Arc);
}

Tween LocalRotateBy(Node& node, Vec3 degrees, float duration) {
    const Tween tween = LocalTurn(node, {}, duration, TweenPath::Spin);
    // Replaces the packed rotation by plain degrees, the form in which `ValueAt` reads a spin's
    // end.
    StateOf(tween).end = detail::Pack(degrees);
    return tween;
}

Tween Scale(Node& node, Vec3 to, float duration) {
    return Whole<Vec3, &Node::LocalScale, &Node::SetLocalScale>(node, to, duration);
}

Tween Scale(Node& node, float to, float duration) {
    return Scale(node, Vec3(to), duration);
}

Tween ScaleY(Node& node, float to, float duration) {
    return OneAxis<&Node::LocalScale, &Node::SetLocalScale>(node, 1, to, duration);
}

Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    // The punch goes in as the end value, which this path reads as an offset from the start.
    const Tween tween = Scale(node, punch, duration);
    Swinging(tween, TweenPath::Punch, vibrato).amount = Clamp01(elasticity);
    return tween;
}

Tween ShakePosition(Node& node, float duration, Shake shake) {
    // What a shake shows does not depend on the end value, so an empty one will do.
    return Shaking(LocalMove(node, {}, duration), TweenPath::Shake, shake);
}

Tween ShakeRotation(Node& node, float duration, Shake shake) {
    return Shaking(LocalRotate(node, {}, duration), TweenPath::ShakeRotation, shake);
}

Tween ShakeScale(Node& node, float duration, Shake shake) {
    // The 0 is not a scale to reach: the shake swings round the scale the node has when it begins.
    return Shaking(Scale(node, 0.0f, duration), TweenPath::Shake, shake);
}

} // namespace engine::tween
