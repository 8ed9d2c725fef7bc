#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

/// The functions that start tweens. The first argument is the target: the tween dies with it, and `Kill` finds the
/// tween by it. Durations are seconds.
namespace engine::tween {

/// An empty sequence that dies with `owner`.
TweenSequence Sequence(const Object& owner);

/// Kills every tween and sequence of this target. A step inside another owner's sequence goes on.
void Kill(const Object& target);

Tween Move(Node& node, Vec3 to, float duration);
Tween MoveY(Node& node, float to, float duration);
Tween LocalMove(Node& node, Vec3 to, float duration);
Tween LocalMoveX(Node& node, float to, float duration);
Tween LocalMoveY(Node& node, float to, float duration);
/// Moves in the world in `jumps` arcs, each `height` above the straight line. Linear unless set.
Tween Jump(Node& node, Vec3 to, float height, int jumps, float duration);

// These take the shorter arc.
Tween Rotate(Node& node, Quat to, float duration);
Tween LocalRotate(Node& node, Vec3 degrees, float duration);
/// Turns by these angles about the node's own axes, however many turns that is.
Tween LocalRotateBy(Node& node, Vec3 degrees, float duration);

Tween Scale(Node& node, Vec3 to, float duration);
Tween Scale(Node& node, float to, float duration);
Tween ScaleY(Node& node, float to, float duration);

/// Springs the scale out by `punch` and back, `vibrato` swings a second. An `elasticity` of 1 swings as far past the
/// rest as it went out, and 0 not past it at all.
Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

struct Shake {
    float strength = 1;
    /// Swings a second.
    int vibrato = 10;
    /// By how many degrees a swing may stray from going straight back.
    float randomness = 90;
    bool fadeOut = true;
};

// Each shakes the local value and ends where it began.
Tween ShakePosition(Node& node, float duration, Shake shake);
Tween ShakeRotation(Node& node, float duration, Shake shake);
Tween ShakeScale(Node& node, float duration, Shake shake);

/// What `To` is made of.
Tween Packed(const Object& target, Callback<Vec4()> get, Callback<void(Vec4)> set, Vec4 to, float duration);

/// Tweens any float, vector or colour through a getter and a setter, which may capture the target.
template <class T, class Get, class Set>
Tween To(const Object& target, Get get, Set set, T to, float duration) {
    return Packed(
        target, [get] { return detail::Pack(T(get())); }, [set](Vec4 value) { set(detail::Unpack<T>(value)); },
        detail::Pack(to), duration);
}

/// Hands `set` the values from `from` to `to`.
template <class T, class Set>
Tween Value(const Object& target, T from, T to, float duration, Set set) {
    return To(target, [from] { return from; }, set, to, duration);
}

/// For anything with `GetColor` and `SetColor`.
template <class Target>
Tween Tint(Target& target, Color to, float duration) {
    return To(
        target, [&target] { return target.GetColor(); }, [&target](Color c) { target.SetColor(c); }, to, duration);
}

/// For anything with `Alpha` and `SetAlpha`.
template <class Target>
Tween Fade(Target& target, float to, float duration) {
    return To(target, [&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); }, to, duration);
}

/// For anything with `FillAmount` and `SetFillAmount`.
template <class Target>
Tween Fill(Target& target, float to, float duration) {
    return To(
        target, [&target] { return target.FillAmount(); }, [&target](float f) { target.SetFillAmount(f); }, to,
        duration);
}

} // namespace engine::tween
