#pragma once

#include "engine/graph/StateGraph.h"
#include "engine/scene/Component.h"

namespace engine {

/// Runs a state graph, which drives the `GraphTarget` components of this node. Its waits are game time.
class GraphOwner final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Runs from the first state up to the first wait before it returns. Does nothing while the graph runs.
    void StartGraph();
    bool IsGraphRunning() const { return state != nullptr; }
    /// Empty while the graph does not run.
    std::string_view StateName() const { return state ? std::string_view(state->name) : std::string_view(); }

private:
    Task<> Run();
    void Call(const StateGraph::Step& step) const;
    /// The state that the present one leads to now, if any.
    const StateGraph::State* Successor() const;

    StateGraph graph;
    const StateGraph::State* state = nullptr;
};

} // namespace engine
