#pragma once

#include "engine/tween/Tweens.h"

namespace engine::detail {

/// How a tween gets from its start value to the value it shows.
enum class TweenPath : std::uint8_t { Straight, Arc, Spin, Jump, Punch, Shake, ShakeRotation, Sequence, Nothing };

/// One tween or sequence. What a plain tween needs in every frame comes first, to share few cache lines.
struct alignas(64) TweenState {
    struct Listener {
        Ref<const Object> owner;
        Callback<> action;
    };

    /// Not killed, and neither its target nor a listener's owner has died.
    bool IsAlive() const {
        return !isKilled && target &&
               !(hasListeners &&
                 (onStart.owner.IsExpired() || onUpdate.owner.IsExpired() || onComplete.owner.IsExpired()));
    }
    /// The delay and all loops.
    float Length() const { return delay + duration * static_cast<float>(loops); }

    /// Shows the tween as it is this long after it was started, and calls what became due on the way there.
    /// `outerLaps` counts the finished loops of incremental sequences around it.
    void Seek(double time, int outerLaps);

    std::uint32_t generation = 0;
    bool isKilled = false;
    bool isNested = false;
    bool isUnscaled = false;
    bool hasListeners = false;
    bool hasCurve = false;
    bool hasBegun = false;
    bool isComplete = false;
    TweenPath path = TweenPath::Straight;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    int loop = 0;
    float delay = 0;
    float duration = 0;
    double elapsed = 0;
    Ref<const Object> target;
    Vec4 start;
    Vec4 end;
    Callback<void(Vec4)> set;

    Callback<Vec4()> get;
    bool hasStart = false;
    bool isRelative = false;
    Curve curve;
    Listener onStart;
    Listener onUpdate;
    Listener onComplete;

    /// The arcs of a jump, or the swings of a punch or a shake.
    int swings = 0;
    /// A jump's height or a punch's elasticity.
    float amount = 0;
    tween::Shake shake;
    std::uint32_t seed = 0;

    // A sequence's steps, in order of their start.
    TweenState* firstStep = nullptr;
    TweenState* lastStep = nullptr;
    float lastAppendedAt = 0;
    float playhead = 0;

    // A step's place in its sequence.
    TweenState* previous = nullptr;
    TweenState* next = nullptr;
    float startsAt = 0;

private:
    void Begin();
    void Rewind(int outerLaps);
    void RewindSteps(int laps);
    /// Shows the state at this fraction of the present loop.
    void Show(float fraction, int outerLaps);
    void ShowSteps(float time, int laps);
    Vec4 ValueAt(float progress, int laps) const;
    Vec3 SwingOffset(int swing) const;
    void Notify(const Listener& listener) const;
};

} // namespace engine::detail
