#include "game/world/animation/StateGroup.h"

namespace game {

void EnterAll(std::span<TransformScaleState> states) {
    for (TransformScaleState& state : states) state.StateEntered();
}

bool UpdateAll(std::span<TransformScaleState> states) {
    bool haveAllEnded = true;
    for (TransformScaleState& state : states) {
        // One that has ended must leave its node to those that are still running.
        if (state.PassedT() < 1) state.Update(Time::Delta());
        haveAllEnded = haveAllEnded && state.PassedT() >= 1;
    }
    return haveAllEnded;
}

void CheckTargets(const Fields& fields, std::span<const TransformScaleState> states) {
    for (const TransformScaleState& state : states)
        fields.Check(static_cast<bool>(state.TransformTarget), "every state needs its _transformTarget");
}

} // namespace game
