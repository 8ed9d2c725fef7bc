#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// Which clip plays when: parameters, and layers of states that change with them. See docs/content/animation.md.
struct AnimatorController {
    static constexpr std::string_view Folder = "animators";

    enum class ParameterType { Float, Bool, Trigger };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
    };

    /// Holds while a bool or a trigger is set, or while it is not.
    struct Condition {
        int parameter = 0;
        bool expected = true;
    };

    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;
        /// Waits for the end of a pass of the clip.
        bool atEnd = false;
        bool usesTrigger = false;
        float fade = 0.15f;
    };

    struct Motion {
        Asset<AnimationClip> clip;
        /// Where in a blend this clip plays alone.
        Vec2 at;
    };

    struct State {
        std::string name;
        /// None for a state that leaves the pose alone, several for a blend.
        std::vector<Motion> motions;
        bool isBlend = false;
        int xParameter = 0;
        int yParameter = 0;
        float speed = 1;
        std::vector<Transition> transitions;
    };

    struct StateLayer {
        float weight = 1;
        /// The layer starts in the first.
        std::vector<State> states;
        std::vector<Transition> fromAnyState;
    };

    void Describe(Fields& fields);

    std::vector<Parameter> parameters;
    std::vector<StateLayer> layers;
};

} // namespace engine
