#include "engine/graph/GraphOwner.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentType.h"

namespace engine {

void GraphOwner::Describe(Fields& fields) {
    fields.Required("graph", graph);
}

void GraphOwner::StartGraph() {
    if (!IsGraphRunning() && !graph.states.empty()) StartTask(Run());
}

Task<> GraphOwner::Run() {
    std::vector<std::int64_t> enteredInFrame(graph.states.size(), -1);
    for (state = &graph.states.front(); state; state = Successor()) {
        // A loop without a wait goes round once a frame.
        std::int64_t& entered = enteredInFrame[state - graph.states.data()];
        if (entered == Time::Frame()) co_await NextFrame();
        entered = Time::Frame();

        for (const StateGraph::Step& step : state->steps) {
            if (step.call) {
                Call(step);
            } else {
                co_await Delay(step.seconds);
            }
        }
        co_await WaitUntil([this] { return state->transitions.empty() || Successor(); });
    }
}

void GraphOwner::Call(const StateGraph::Step& step) const {
    // The steps after a failed one still run, since they are what gives the player back control.
    try {
        step.call();
    } catch (...) {
        Log::CurrentException(fmt::format("{}, state {}", LogName(), state->name));
    }
}

const StateGraph::State* GraphOwner::Successor() const {
    for (const StateGraph::Transition& transition : state->transitions) {
        if (transition.when.Holds()) return &graph.states[transition.target];
    }
    return nullptr;
}

REGISTER_COMPONENT(GraphOwner);

} // namespace engine
