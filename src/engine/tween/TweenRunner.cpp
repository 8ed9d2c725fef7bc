/*
 * Hands out pooled tween states, advances the running tweens and takes finished states back.
 * `Start` fills a free state and lists a handle to it. `Step` advances the listed tweens that no
 * sequence owns and packs the survivors to the front, in order. `Release` raises the generation,
 * so that old handles go dead.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {

using detail::TweenState;

namespace {

std::string LogName(const Object* target) {
    if (const auto* node = dynamic_cast<const Node*>(target)) return node->Path();
    const auto* owner = dynamic_cast<const TaskOwner*>(target);
    return owner ? owner->LogName() : "an object";
}

} // namespace

Tween TweenRunner::Start(const Object& target, detail::TweenPath path, float duration) {
    if (unused.empty()) Grow();
    TweenState& state = *unused.back();
    unused.pop_back();
    state.target = target;
    state.path = path;
    state.duration = duration > 0 ? duration : 0;

    Tween& tween = running.emplace_back();
    tween.state = &state;
    tween.generation = state.generation;
    return tween;
}

void TweenRunner::Grow() {
    constexpr std::size_t Batch = 32;
    const auto& batch = pool.emplace_back(std::make_unique<TweenState[]>(Batch));
    // Room for the whole pool, so that the `push_back` in `Release` never reallocates.
    unused.reserve(pool.size() * Batch);
    for (std::size_t i = Batch; i-- > 0;) unused.push_back(&batch[i]);
}

void TweenRunner::Kill(const Object& target) {
    for (const Tween& tween : running) {
        // Killing only sets flags, so the list keeps its shape and a callback may do this during a
        // `Step`.
        if (tween.state->target == &target && !tween.state->isNested) tween.Kill();
    }
}

void TweenRunner::Step() {
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    // Tweens that callbacks start are appended meanwhile, and take their first step in the next frame.
    const std::size_t count = running.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, because a callback may start a tween and so reallocate the list.
        const Tween tween = running[i];
        TweenState& state = *tween.state;
        // A sequence drives its own steps, so their entries are dropped. The generation differs if
        // the sequence was released earlier in this pass, and its steps with it.
        if (state.generation != tween.generation || state.isNested) continue;

        if (state.IsAlive()) {
            try {
                state.elapsed += state.isUnscaled ? unscaled : scaled;
                state.Seek(state.elapsed, 0);
            } catch (...) {
                Log::CurrentException("a tween of " + LogName(state.target.Get()));
                state.isKilled = true;
            }
            if (!state.isComplete && !state.isKilled) {
                running[kept++] = tween;
                continue;
            }
        }
        Release(state);
    }
    running.erase(running.begin() + static_cast<std::ptrdiff_t>(kept),
                  running.begin() + static_cast<std::ptrdiff_t>(count));
}

void TweenRunner::Release(TweenState& state) {
    // `step` moves on before its state is wiped.
    for (TweenState* step = state.firstStep; step;) Release(*std::exchange(step, step->next));
    const std::uint32_t generation = state.generation + 1;
    // Rebuilding the state destroys its callbacks and resets each field but the generation.
    std::destroy_at(&state);
    std::construct_at(&state)->generation = generation;
    unused.push_back(&state);
}

} // namespace engine
