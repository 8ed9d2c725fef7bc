/*
 * Computes what a tween or sequence shows at a given time and calls its listeners. `Seek` turns
 * the time into a loop and a fraction, and `Show` eases the fraction. Then `ValueAt` yields a
 * value for the setter, or `ShowSteps` seeks the steps, which may be sequences themselves. Setters
 * and callbacks can kill the tween on the way, hence the repeated `IsAlive` checks.
 */
#include "engine/tween/TweenState.h"

#include "engine/base/Random.h"

namespace engine::detail {

namespace {
/// Frame times that add up to the duration must end the tween, whichever way their sum was rounded.
constexpr double Tolerance = 0.00001;
} // namespace

void TweenState::Seek(double time, int outerLaps) {
    time -= delay;
    if (time < -Tolerance) return Rewind(outerLaps);
    if (!hasBegun) {
        Begin();
        if (!IsAlive()) return;
    }

    // Three loops of 0.5 s are over from 1.49999 s on. A single loop of no duration is over at
    // once, so the division by `duration` below never meets 0.
    const bool isOver = loops != Tween::Forever && time >= static_cast<double>(duration) * loops - Tolerance;
    int targetLoop = loop;
    float fraction = 1;
    if (isOver) {
        targetLoop = loops - 1;
    } else if (loops == 1) {
        fraction = static_cast<float>(time) / duration;
    } else if (duration > 0) {
        // Divided as a double, so that the fraction stays fine after many loops: 5 s at a duration
        // of 2 give position 2.5.
        const double position = std::max(time, 0.0) / duration;
        targetLoop = ToInt(position);
        fraction = static_cast<float>(position - targetLoop);
    }

    // A sequence plays each loop to its end, so that a long frame skips none of its callbacks.
    while (path == TweenPath::Sequence && loop < targetLoop && IsAlive()) {
        Show(1, outerLaps);
        ++loop;
        // Rewinding lets the steps run, and call back, once more. A yoyo instead plays them
        // backward from here.
        if (loopType != LoopType::Yoyo) RewindSteps(outerLaps + (loopType == LoopType::Incremental ? loop : 0));
    }
    loop = targetLoop;
    Show(fraction, outerLaps);

    const bool hasJustEnded = isOver && !isComplete;
    isComplete = isOver;
    if (!hasListeners) return;
    Notify(onUpdate);
    if (hasJustEnded) Notify(onComplete);
}

void TweenState::Begin() {
    hasBegun = true;
    // Read once and kept through rewinds, so that later loops start from the same value.
    if (get && !std::exchange(hasStart, true)) start = get();
    // Cleared so that the start is added once: from 3 by 2 gives 5, and a second pass would give
    // 8.
    if (std::exchange(isRelative, false)) {
        end = path == TweenPath::Arc ? Pack(Unpack<Quat>(start) * Unpack<Quat>(end)) : start + end;
    }
    Notify(onStart);
}

void TweenState::Rewind(int outerLaps) {
    if (!hasBegun) return;
    hasBegun = isComplete = false;
    loop = 0;
    if (path == TweenPath::Sequence) {
        RewindSteps(outerLaps);
    } else {
        Show(0, outerLaps);
    }
}

void TweenState::RewindSteps(int laps) {
    playhead = 0;
    // Last to first: where two steps change the same value, the earlier one's start must be
    // written last.
    for (TweenState* step = lastStep; step && IsAlive(); step = step->previous) {
        if (step->IsAlive()) step->Rewind(laps);
    }
}

void TweenState::Show(float fraction, int outerLaps) {
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    const float progress = hasCurve ? curve.Evaluate(fraction) : Evaluate(ease, fraction);
    const int laps = outerLaps + (loopType == LoopType::Incremental ? loop : 0);
    if (path == TweenPath::Sequence) {
        // An overshooting ease would otherwise leave the timeline.
        ShowSteps(Clamp01(progress) * duration, laps);
    } else if (path != TweenPath::Nothing) {
        set(ValueAt(progress, laps));
    }
}

void TweenState::ShowSteps(float time, int laps) {
    const bool isForward = time >= std::exchange(playhead, time);
    for (TweenState* step = isForward ? firstStep : lastStep; step && IsAlive();
         step = isForward ? step->next : step->previous) {
        const double local = static_cast<double>(time) - step->startsAt;
        // A finished step is left alone, or it would write its end value over what another step
        // has set since.
        const bool staysComplete = step->isComplete && local >= step->Length() - Tolerance;
        if (!staysComplete && step->IsAlive()) step->Seek(local, laps);
    }
}

Vec4 TweenState::ValueAt(float progress, int laps) const {
    // Halfway through the third incremental loop the total is 2.5, so a way from 0 to 10 shows 25.
    const float total = progress + static_cast<float>(laps);
    switch (path) {
        case TweenPath::Straight: return total == 1 ? end : LerpUnclamped(start, end, total);
        case TweenPath::Arc:
            return total == 1 ? end : Pack(SlerpUnclamped(Unpack<Quat>(start), Unpack<Quat>(end), total));
        case TweenPath::Spin: {
            // Whole turns are dropped before they can eat the float's precision.
            const Vec3 turned(glm::mod(glm::dvec3(end) * (static_cast<double>(progress) + laps), 360.0));
            return Pack(Unpack<Quat>(start) * Euler(turned));
        }
        case TweenPath::Jump: {
            // The height term is 0 at both ends of a hop and full in its middle: with two hops,
            // progress 0.25 gives arc 0.5 and 4 * 0.5 * 0.5 = 1.
            const float arc = glm::fract(Clamp01(progress) * static_cast<float>(swings));
            return total == 1 ? end : LerpUnclamped(start, end, total) + Vec4(0, 4 * amount * arc * (1 - arc), 0, 0);
        }
        default: break;
    }

    const float position = Clamp01(progress) * static_cast<float>(swings);
    const int swing = ToInt(position);
    const Vec3 offset =
        Lerp(SwingOffset(swing), SwingOffset(swing + 1), Evaluate(Ease::InOutSine, glm::fract(position)));
    return path == TweenPath::ShakeRotation ? Pack(Unpack<Quat>(start) * Euler(offset)) : start + Vec4(offset, 0);
}

Vec3 TweenState::SwingOffset(int swing) const {
    // No offset at either end, so the value starts and finishes where it was.
    if (swing <= 0 || swing >= swings) return {};
    const float remaining = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
    const bool isOutward = swing % 2 == 1;
    // With 5 swings and an elasticity of 0.5 the factors are 1, -0.4, 0.6 and -0.2.
    if (path == TweenPath::Punch) return Vec3(end) * remaining * (isOutward ? 1 : -amount);

    // Drawn afresh from the seed each time, so that a shake stores no list of points.
    const float heading = RandomGenerator(seed).Range(0, 360) + (isOutward ? 0.0f : 180.0f);
    // The swing number in the upper half gives each swing its own stray, the same whenever it is
    // asked for.
    RandomGenerator stray(static_cast<std::uint64_t>(swing) << 32 | seed);
    const float sideways = stray.Range(-shake.randomness, shake.randomness);
    const float depth = stray.Range(-shake.randomness, shake.randomness);
    return Euler({0, depth, heading + sideways}) * axis::Right * shake.strength * (shake.fadeOut ? remaining : 1);
}

void TweenState::Notify(const Listener& listener) const {
    if (listener.action && IsAlive()) listener.action();
}

} // namespace engine::detail
