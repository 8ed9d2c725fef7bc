#pragma once

#include "game/Prelude.h"
#include "game/core/animation/TransformScaleState.h"

namespace game {

void EnterAll(std::span<TransformScaleState> states);

/// Advances the states by this frame's time. True once all of them have ended.
bool UpdateAll(std::span<TransformScaleState> states);

/// A content rule for states that their owner plays as they are.
void CheckTargets(const Fields& fields, std::span<const TransformScaleState> states);

} // namespace game
