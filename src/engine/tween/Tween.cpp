/*
 * Configures tweens through handles and lays out the steps of a sequence. A handle is a pointer to
 * pooled state plus a generation, and `State()` checks both before anything is touched. The
 * setters write fields that the runner's later steps read. Killing only sets flags, and the runner
 * takes the state back.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Global.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

using detail::TweenState;

namespace {

Tween Listen(Tween tween, TweenState::Listener TweenState::* listener, const Object& owner, Callback<> action) {
    if (TweenState* state = TweenRunner::StateOf(tween)) {
        state->*listener = {owner, std::move(action)};
        state->hasListeners = true;
    }
    return tween;
}

void KillWithSteps(TweenState& state) {
    state.isKilled = true;
    for (TweenState* step = state.firstStep; step; step = step->next) KillWithSteps(*step);
}

} // namespace

// The state goes back to the pool when the tween ends, so the pointer stays readable; once
// released, its generation no longer matches.
TweenState* Tween::State() const {
    return state && state->generation == generation && state->IsAlive() ? state : nullptr;
}

bool Tween::IsActive() const {
    // A completed step still counts as active, since its sequence may loop and play it again.
    return State() && (state->isNested || !state->isComplete);
}

void Tween::Kill() const {
    if (State()) KillWithSteps(*state);
}

Tween Tween::SetEase(Ease ease) const {
    if (State()) {
        state->ease = ease;
        state->hasCurve = false;
    }
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    if (State()) {
        state->curve = curve;
        state->hasCurve = true;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (State()) state->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (State()) {
        state->loops = count < 0 ? Forever : std::max(count, 1);
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (State()) state->isUnscaled = unscaled;
    return *this;
}

Tween Tween::SetRelative() const {
    // A spin is already relative: its end holds the degrees to turn by, which `ValueAt` applies to
    // the start.
    if (State()) state->isRelative = state->path != detail::TweenPath::Spin;
    return *this;
}

Tween Tween::FromPacked(Vec4 start) const {
    if (State() && state->set) {
        state->start = start;
        state->hasStart = true;
        state->set(start);
    }
    return *this;
}

Tween Tween::OnStart(const Object& owner, Callback<> action) const {
    return Listen(*this, &TweenState::onStart, owner, std::move(action));
}

Tween Tween::OnUpdate(const Object& owner, Callback<> action) const {
    return Listen(*this, &TweenState::onUpdate, owner, std::move(action));
}

Tween Tween::OnComplete(const Object& owner, Callback<> action) const {
    return Listen(*this, &TweenState::onComplete, owner, std::move(action));
}

TweenSequence TweenSequence::Append(Tween step) const {
    // With 2 s laid out, a step of 1 s starts at 2 and the sequence grows to 3; a `Join` after it
    // also starts at 2.
    if (TweenState* sequence = State()) sequence->lastAppendedAt = sequence->duration;
    return Join(step);
}

TweenSequence TweenSequence::Join(Tween step) const {
    return Insert(State() ? State()->lastAppendedAt : 0, step);
}

TweenSequence TweenSequence::Insert(float time, Tween tween) const {
    TweenState* sequence = State();
    TweenState* step = TweenRunner::StateOf(tween);
    // Without its sequence the tween would otherwise play on its own.
    if (!sequence) tween.Kill();
    if (!sequence || !step) return *this;
    if (step->isNested || step->loops == Forever)
        throw std::logic_error("a step belongs to one sequence, and must end");

    step->isNested = true;
    step->startsAt = time;
    // The length is read once, so delay and loops must be set before the step is handed over.
    sequence->duration = std::max(sequence->duration, time + step->Length());

    // Walks back from the end to the last step that starts no later than this one, so steps with
    // equal times keep the order of insertion.
    step->previous = sequence->lastStep;
    while (step->previous && step->previous->startsAt > time) step->previous = step->previous->previous;
    // The exchange puts the step into its predecessor's link, or into the head of the list, and
    // yields the step that follows.
    step->next = std::exchange(step->previous ? step->previous->next : sequence->firstStep, step);
    (step->next ? step->next->previous : sequence->lastStep) = step;
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    if (TweenState* sequence = State()) {
        sequence->lastAppendedAt = sequence->duration;
        sequence->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

TweenSequence TweenSequence::AppendCallback(Callback<> action) const {
    if (!State()) return *this;
    const Object& owner = *State()->target;
    return Append(
        Global<TweenRunner>().Start(owner, detail::TweenPath::Nothing, 0).OnComplete(owner, std::move(action)));
}

} // namespace engine
