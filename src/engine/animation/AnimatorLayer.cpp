/*
 * Plays one layer of a controller as a list of plays, from the oldest that still fades out to the
 * present one at the back. Advance moves the present play on, collects its events and takes
 * transitions; each of these goes through FadeTo, which appends the new play with a share of 0.
 * AdvanceFade then shifts the shares towards the back, and MixInto hands each play's clips to the
 * skeleton, weighted by those shares. The shares sum to 1 throughout.
 */
#include "engine/animation/AnimatorLayer.h"

#include <algorithm>

#include "engine/animation/ClipMix.h"

namespace engine {
namespace {

constexpr std::size_t MaxPlays = 4;
constexpr float ClipSetFade = 0.15f;

} // namespace

// The layer keeps pointers into the controller, which must outlive it and whose layers and states
// must not move meanwhile.
AnimatorLayer::AnimatorLayer(const AnimatorController& controller, std::size_t index, const ClipSet* clipSet)
    : controller(&controller), definition(&controller.layers[index]), weight(definition->weight) {
    plays.reserve(MaxPlays);
    plays.push_back({.state = &definition->states.front(), .clipSet = clipSet, .share = 1});
}

void AnimatorLayer::Restart() {
    FadeTo({.state = &definition->states.front(), .clipSet = plays.back().clipSet}, 0);
}

// Only a set that changes a clip of the present state causes a fade. The new play is a copy with
// the same phase, so the motion goes on from where it was.
void AnimatorLayer::UseClipSet(const ClipSet* clipSet) {
    Play play = plays.back();
    const bool changes = std::ranges::any_of(play.state->motions, [&](const AnimatorController::Motion& motion) {
        const auto clipOf = [&motion](const ClipSet* set) {
            return set ? &set->Replace(*motion.clip) : motion.clip.Get();
        };
        return clipOf(clipSet) != clipOf(play.clipSet);
    });
    if (!changes) {
        plays.back().clipSet = clipSet;
        return;
    }
    play.clipSet = clipSet;
    // At weight 0 the layer does not show, so there is nothing to fade.
    FadeTo(play, weight > 0 ? ClipSetFade : 0);
}

void AnimatorLayer::Advance(float seconds, std::span<float> parameters, std::vector<const ClipEvent*>& passed) {
    // A play that ended in an earlier frame still counts as being at its end, so a condition that
    // comes true later can release it.
    TakeTransition(parameters, plays.back().ended);

    // A long frame is cut at the end of each pass, so that it misses no event and no transition.
    while (seconds > 0 && !plays.back().ended) {
        Play& play = plays.back();
        const ClipMix mix(*play.state, parameters, play.clipSet);
        const float rate = mix.PassesPerSecond();
        const float from = play.phase;
        play.phase = std::min(1.0f, from + seconds * rate);
        // The comparison is exact because min returns 1.0f itself once the pass is full.
        const bool passEnds = play.phase == 1;

        for (const ClipEvent& event : mix.Events()) {
            // The start of the step is included and its end is not, so an event on the border is
            // reported once. In a step from 0.2 to 0.5 an event at 0.5 waits for the next step;
            // only the end of a pass takes in events at 1.
            if (weight > 0 && event.phase >= from && (event.phase < play.phase || passEnds)) passed.push_back(&event);
        }
        if (!passEnds) break;

        if (mix.Loops()) play.phase = 0;
        play.ended = !mix.Loops();
        // The time up to the end of the pass. From phase 0.5 at 2 passes per second, a step of 1
        // second uses 0.25 and leaves 0.75 for the next round.
        const float used = std::min(seconds, (1 - from) / rate);
        seconds -= used;
        // This call and the next may rebuild `plays`, so the reference `play` must not be used
        // after this point.
        AdvanceFade(used, parameters);
        TakeTransition(parameters, true);
    }
    AdvanceFade(seconds, parameters);
}

void AnimatorLayer::TakeTransition(std::span<float> parameters, bool atEnd) {
    // A copy, because FadeTo may clear or shift the list while its values are still needed.
    const Play present = plays.back();
    const auto isDue = [&](const Transition& transition) {
        return (atEnd || !transition.atEnd) && std::ranges::all_of(transition.conditions, [&](const auto& condition) {
                   return (parameters[condition.parameter] != 0) == condition.expected;
               });
    };
    const auto take = [&](const Transition& transition) {
        // Only the triggers of the transition that is taken are used up; others stay set until
        // their own transition comes.
        for (const auto& condition : transition.conditions) {
            const auto type = controller->parameters[condition.parameter].type;
            if (type == AnimatorController::ParameterType::Trigger) parameters[condition.parameter] = 0;
        }
        FadeTo({.state = &definition->states[transition.target], .clipSet = present.clipSet}, transition.fade);
    };

    for (const Transition& transition : definition->fromAnyState) {
        // A bool that stays set would restart its state in every frame.
        const bool isThere = &definition->states[transition.target] == present.state && !transition.usesTrigger;
        if (!isThere && isDue(transition)) return take(transition);
    }
    for (const Transition& transition : present.state->transitions) {
        if (isDue(transition)) return take(transition);
    }
}

void AnimatorLayer::FadeTo(Play play, float seconds) {
    if (seconds <= 0) plays.clear();
    // The oldest play gives its share to the next, so the sum stays 1: 0.1, 0.2, 0.3, 0.4 become
    // 0.3, 0.3, 0.4 before the new play joins with 0.
    if (plays.size() == MaxPlays) {
        plays[1].share += plays[0].share;
        plays.erase(plays.begin());
    }
    play.share = plays.empty() ? 1 : 0;
    plays.push_back(play);
    fadeLeft = seconds;
}

void AnimatorLayer::AdvanceFade(float seconds, std::span<const float> parameters) {
    if (plays.size() == 1) return;
    if (seconds >= fadeLeft) return FadeTo(plays.back(), 0);

    // Scaling by the time that is left makes the fade linear. With 0.2 seconds left, a step of
    // 0.05 keeps 0.75 of the old shares and brings the new one from 0 to 0.25; the next such step
    // keeps two thirds and brings it to 0.5.
    const float kept = 1 - seconds / fadeLeft;
    fadeLeft -= seconds;
    plays.back().share = 1 - (1 - plays.back().share) * kept;
    // The present play is left out, because Advance has already moved its phase.
    for (Play& play : std::span(plays).first(plays.size() - 1)) {
        const ClipMix mix(*play.state, parameters, play.clipSet);
        const float phase = play.phase + seconds * mix.PassesPerSecond();
        play.phase = mix.Loops() ? phase - std::floor(phase) : std::min(1.0f, phase);
        play.share *= kept;
    }
}

void AnimatorLayer::MixInto(Skeleton& skeleton, Node& root, std::span<const float> parameters) const {
    if (weight == 0) return;
    for (const Play& play : plays) {
        const ClipMix mix(*play.state, parameters, play.clipSet);
        for (const auto& [clip, clipWeight] : mix.Shares()) {
            // The phase is scaled by each clip's own length, so clips of different lengths stay in
            // step.
            skeleton.Add(*clip, root, play.phase * clip->length, weight * play.share * clipWeight);
        }
    }
    skeleton.EndLayer();
}

} // namespace engine
