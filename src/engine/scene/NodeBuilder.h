#pragma once

#include <span>

#include "engine/scene/NodeFinder.h"

namespace engine {

/// Turns expanded definitions into nodes that are not part of the scene yet: nothing is injected or woken.
class NodeBuilder {
public:
    /// Decides what a fault in one component does; by default it ends the build.
    using FaultHandler = Callback<void(const ContentError&)>;

    /// Returns a nameless holder whose children are the built nodes. Throws a `ContentError`.
    static std::unique_ptr<Node> Build(std::span<const DataValue> nodes, Layer parentLayer = {},
                                       const FaultHandler& onFault = {});
    /// `Build` into a holder of one's own, which must not be part of the scene.
    static void BuildUnder(Node& holder, std::span<const DataValue> nodes, const FaultHandler& onFault = {});
    static std::unique_ptr<Node> BuildScene(const std::string& name, const FaultHandler& onFault = {});
    /// The scene's nodes with their templates worked in, for `Build`. Throws a `ContentError`.
    static std::vector<DataValue> ExpandScene(const std::string& name);

private:
    struct Unread {
        Component* component;
        const DataValue* fields;
    };

    void AddNode(const DataValue& definition, Node& parent);
    void AddComponent(const DataValue& definition, Node& node);
    void Read(const Unread& unread) const;

    NodeFinder::Index index;
    std::vector<Unread> components;

    /// The lists of the last build on this thread, cleared, with their room kept for the next one.
    struct Lists {
        NodeFinder::Index index;
        std::vector<Unread> components;
    };
    static thread_local Lists spare;
};

} // namespace engine
