/*
 * Turns content data into a graph whose steps and tests are already bound to the components of one
 * node. Read expands the value, gathers what the node's targets offer, and names the states before
 * a GraphReader fills them in. Running the graph is left to its owner, which calls the bound steps
 * and asks Holds which way to go.
 */
#include "engine/graph/StateGraph.h"

#include <algorithm>

#include "engine/base/Global.h"
#include "engine/content/ContentLibrary.h"
#include "engine/graph/GraphBindings.h"

namespace engine {
namespace {

/// Reads the states of one graph for one node.
struct GraphReader {
    StateGraph::Step ReadStep(const DataValue& source) const {
        if (source.IsText()) {
            DataValue noArguments;
            // The empty arguments have no place in the content of their own, so they borrow that
            // of the name.
            noArguments.SetPlace(source.Place());
            return {bindings.BindCall(source.Text(), noArguments, context)};
        }
        if (!source.IsMap() || source.Items().size() != 1) {
            source.Fail("a step is an operation's name, {Operation: arguments} or {wait: seconds}");
        }
        const DataValue& step = source.Items().front();
        // A step without a call is a wait: the runner tells the two apart by the call alone.
        if (step.Key() == "wait") return {nullptr, ReadContent<float>(step)};
        return {bindings.BindCall(step.Key(), step, context)};
    }

    StateGraph::Transition ReadTransition(const DataValue& source) const {
        std::string target;
        // Left out, this stays an empty map, which passes the check below and gives a transition
        // without tests.
        DataValue when = DataValue::Map();
        Fields fields(source, {});
        fields.Required("to", target);
        fields.Optional("when", when);
        fields.Check(when.IsMap(), "when must be a map from the names of values to what they must be");
        fields.Finish();

        StateGraph::Transition transition;
        // Finds any state, even a later one or the present one, because Read has named them all by
        // now. With states a, b and c, "to: c" gives 2.
        transition.target = IndexOfNamed(graph.states, target, "state", source);
        for (const DataValue& test : when.Items()) transition.when.tests.push_back(bindings.BindTest(test.Key(), test));
        return transition;
    }

    void ReadState(const DataValue& source, StateGraph::State& state) const {
        DataValue steps;
        DataValue next;
        Fields fields(source, {});
        fields.Optional("do", steps);
        fields.Optional("next", next);
        fields.Finish();

        for (const DataValue& step : OneOrMany(steps)) state.steps.push_back(ReadStep(step));
        // Order matters: the owner takes the first transition that holds, so one without tests
        // hides those after it.
        for (const DataValue& transition : OneOrMany(next)) state.transitions.push_back(ReadTransition(transition));
    }

    const StateGraph& graph;
    const GraphBindings& bindings;
    const ReadContext& context;
};

} // namespace

// Calls the tests anew each time and stops at the first that fails. Without tests it holds.
bool StateGraph::Condition::Holds() const {
    return std::ranges::all_of(tests, [](const Callback<bool()>& test) { return test(); });
}

void Codec<StateGraph>::Read(const DataValue& value, StateGraph& out, const ReadContext& context) {
    // Null therefore gives a graph without states, which its owner does not start.
    out.states.clear();
    if (value.IsNull()) return;

    const DataValue definition = Global<ContentLibrary>().Expand(StateGraph::Folder, value);
    DataValue states;
    Fields fields(definition, {});
    fields.Required("states", states);
    fields.Check(states.IsMap(), "states must be a map from names to states");
    fields.Finish();

    GraphBindings bindings;
    for (const auto& component : NodeFinder::Resolve(".", context)->Components()) {
        if (auto* target = dynamic_cast<GraphTarget*>(component.get())) target->DescribeGraph(bindings);
    }

    // The vector must not grow after this loop, since ReadState fills a state through a reference
    // into it.
    for (const DataValue& state : states.Items()) out.states.emplace_back().name = state.Key();
    const GraphReader reader{out, bindings, context};
    for (std::size_t i = 0; i < out.states.size(); ++i) reader.ReadState(states.Items()[i], out.states[i]);
}

} // namespace engine
