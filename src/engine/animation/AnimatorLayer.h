#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipSet.h"
#include "engine/animation/Skeleton.h"

namespace engine {

/// One layer of a controller while it plays: its present state, and those that are still fading out.
class AnimatorLayer {
public:
    AnimatorLayer(const AnimatorController& controller, std::size_t index, const ClipSet* clipSet);

    float Weight() const { return weight; }
    void SetWeight(float value) { weight = Clamp01(value); }
    const std::string& StateName() const { return plays.back().state->name; }

    /// Goes back to the start of the first state.
    void Restart();
    void UseClipSet(const ClipSet* clipSet);

    /// Takes the transitions that are due, which clears their triggers, and appends the events that it passes.
    void Advance(float seconds, std::span<float> parameters, std::vector<const ClipEvent*>& passed);
    void MixInto(Skeleton& skeleton, Node& root, std::span<const float> parameters) const;

private:
    using Transition = AnimatorController::Transition;

    struct Play {
        const AnimatorController::State* state = nullptr;
        const ClipSet* clipSet = nullptr;
        /// From 0 to 1 in each pass.
        float phase = 0;
        float share = 0;
        /// A clip that does not loop has reached its end.
        bool ended = false;
    };

    void TakeTransition(std::span<float> parameters, bool atEnd);
    void FadeTo(Play play, float seconds);
    void AdvanceFade(float seconds, std::span<const float> parameters);

    const AnimatorController* controller;
    const AnimatorController::StateLayer* definition;
    float weight;
    float fadeLeft = 0;
    /// The last is the present state.
    std::vector<Play> plays;
};

} // namespace engine
