#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/content/Fields.h"

namespace engine {

/// A designer's state machine, bound to the `GraphTarget`s of the node that it was read for and to the scene around
/// it. A field of this type takes a name from `graphs/` or a graph written in place. See docs/content/dialogue.md.
struct StateGraph {
    static constexpr std::string_view Folder = "graphs";

    /// Holds when all of its tests do.
    struct Condition {
        bool Holds() const;

        std::vector<Callback<bool()>> tests;
    };

    /// A call, or else a wait.
    struct Step {
        Callback<> call;
        float seconds = 0;
    };

    struct Transition {
        Condition when;
        int target = 0;
    };

    struct State {
        std::string name;
        std::vector<Step> steps;
        /// Without any, the graph ends here.
        std::vector<Transition> transitions;
    };

    /// The graph starts in the first.
    std::vector<State> states;
};

template <>
struct Codec<StateGraph> {
    static void Read(const DataValue& value, StateGraph& out, const ReadContext& context);
};

} // namespace engine
