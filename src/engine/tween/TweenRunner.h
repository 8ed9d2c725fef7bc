#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine {

/// Owns the pooled tweens and steps them, in the order they were started.
class TweenRunner {
public:
    Tween Start(const Object& target, detail::TweenPath path, float duration);
    void Kill(const Object& target);
    void Step();

    /// Null once the tween has ended.
    static detail::TweenState* StateOf(Tween tween) { return tween.State(); }

private:
    void Release(detail::TweenState& state);
    void Grow();

    /// Made a batch at a time, since a tile that opens starts dozens of tweens in one frame; never moved.
    std::vector<std::unique_ptr<detail::TweenState[]>> pool;
    std::vector<detail::TweenState*> unused;
    std::vector<Tween> running;
};

} // namespace engine
