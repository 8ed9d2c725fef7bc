#pragma once

#include <vector>

#include "engine/canvas/Canvas.h"

namespace engine {

/// The first enabled component of a node that has this interface, or null.
template <class Handler>
Component* FindHandler(const Node& node) {
    for (const auto& component : node.Components()) {
        if (component->IsEnabled() && dynamic_cast<Handler*>(component.get())) return component.get();
    }
    return nullptr;
}

/// Finds what a touch reaches. It keeps its lists, so that another touch allocates nothing.
class HitTest {
public:
    struct Hit {
        Ref<Node> node;
        bool isInteractable = true;
        /// It hears the touch and lets it through.
        bool onlyListens = false;
    };

    /// From front to back: any listeners, then the node on which the touch ends, if there is one.
    const std::vector<Hit>& Trace(Vec2 pixel);
    /// The node on which the touch ends, or null.
    Node* Target(Vec2 pixel);

private:
    std::vector<Canvas*> canvases;
    std::vector<Hit> hits;
};

} // namespace engine
