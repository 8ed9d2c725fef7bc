#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Ease.h"

namespace engine {

namespace detail {
struct TweenState;

// Every tweened value travels as four floats.
inline Vec4 Pack(float value) {
    return Vec4(value);
}
inline Vec4 Pack(Vec2 value) {
    return {value, 0, 0};
}
inline Vec4 Pack(Vec3 value) {
    return {value, 0};
}
inline Vec4 Pack(Color value) {
    return value.ToVec4();
}
inline Vec4 Pack(Quat value) {
    return {value.x, value.y, value.z, value.w};
}

template <class T>
T Unpack(Vec4 packed) {
    if constexpr (std::is_same_v<T, float>)
        return packed.x;
    else if constexpr (std::is_same_v<T, Color>)
        return Color::FromVec4(packed);
    else if constexpr (std::is_same_v<T, Quat>)
        return Quat(packed.w, packed.x, packed.y, packed.z);
    else
        return T(packed);
}
} // namespace detail

enum class LoopType {
    Restart,
    /// Every second loop runs backward.
    Yoyo,
    /// Every loop goes on from where the last one ended.
    Incremental,
};

/// A handle to a running animation of a value; `tween::` has the functions that start one. It steps once a frame,
/// also while its target is inactive, ends on its exact end value, and dies with its target. Every operation on a
/// tween that has ended does nothing. Awaiting it waits until it has completed or was killed.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// OutQuad unless set. A sequence is Linear unless set, and its easing warps its whole timeline.
    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    /// Waited once, before the first loop.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, whatever the time scale.
    Tween SetUnscaled(bool unscaled = true) const;
    /// The end value counts from the start value.
    Tween SetRelative() const;

    /// Starts from this value and applies it at once, even before a delay. Without it, the start value is read when
    /// the tween begins. A rotation takes a `Quat`.
    Tween From(float start) const { return FromPacked(detail::Pack(start)); }
    Tween From(Vec2 start) const { return FromPacked(detail::Pack(start)); }
    Tween From(Vec3 start) const { return FromPacked(detail::Pack(start)); }
    Tween From(Color start) const { return FromPacked(detail::Pack(start)); }
    Tween From(Quat start) const { return FromPacked(detail::Pack(start)); }

    // A tween also dies with the owner of its callbacks, so they may capture it. A step of a looping sequence calls
    // them in every loop.

    /// When the delay has passed.
    Tween OnStart(const Object& owner, Callback<> action) const;
    Tween OnUpdate(const Object& owner, Callback<> action) const;
    Tween OnComplete(const Object& owner, Callback<> action) const;

    bool IsActive() const;
    /// Stops where it is, without `OnComplete`.
    void Kill() const;

    auto operator co_await() const {
        return ConditionWait(TaskPhase::Join, [tween = *this] { return !tween.IsActive(); });
    }

protected:
    friend class TweenRunner;

    /// Null once the tween has ended.
    detail::TweenState* State() const;

private:
    Tween FromPacked(Vec4 start) const;

    detail::TweenState* state = nullptr;
    std::uint32_t generation = 0;
};

/// Tweens laid out on one timeline. Build it in the frame in which it is made; it takes over the tweens given to it.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(Tween sequence) : Tween(sequence) {}

    /// Starts the step when everything before it has ended.
    TweenSequence Append(Tween step) const;
    /// Starts the step together with the one appended last.
    TweenSequence Join(Tween step) const;
    TweenSequence Insert(float time, Tween step) const;
    TweenSequence AppendInterval(float seconds) const;
    /// The action may capture the sequence's owner.
    TweenSequence AppendCallback(Callback<> action) const;
};

} // namespace engine
