/*
 * Walks the canvases from back to front and gathers the nodes under a pixel that react to touches.
 * Each node's response is the strongest among its enabled components. A node that stops touches
 * wipes out what was gathered behind it, and reversing the list puts the front first.
 */
#include "engine/canvas/HitTest.h"

#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/canvas/Projection.h"

namespace engine {

namespace {

// The order counts: std::max picks the strongest response, so one stopping component outweighs a
// listener on the same node.
enum class Response { Ignores, Listens, Stops };

Response ResponseOf(const Component& component) {
    if (!component.IsEnabled()) return Response::Ignores;
    if (const auto* handler = dynamic_cast<const PressHandler*>(&component)) {
        return handler->LetsTouchesThrough() ? Response::Listens : Response::Stops;
    }
    const auto* element = dynamic_cast<const CanvasElement*>(&component);
    const bool stops = (element && element->StopsTouches()) || dynamic_cast<const DragHandler*>(&component);
    return stops ? Response::Stops : Response::Ignores;
}

Response ResponseOf(const Node& node) {
    Response response = Response::Ignores;
    for (const auto& component : node.Components()) response = std::max(response, ResponseOf(*component));
    return response;
}

} // namespace

const std::vector<HitTest::Hit>& HitTest::Trace(Vec2 pixel) {
    hits.clear();
    CanvasWalk::SortCanvases(canvases);
    for (const Canvas* canvas : canvases) {
        CanvasWalk::Visit(*canvas, [&](Node& node, const Appearance& appearance) {
            // False skips the whole subtree, whereas a miss further down returns true, because
            // children may reach outside their parent's rectangle.
            if (!appearance.blocksInput || !appearance.clip.Contains(pixel)) return false;
            const Response response = ResponseOf(node);
            if (response == Response::Ignores) return true;

            // A widget that sinks under the finger keeps its full size for touches.
            const auto point = UnprojectPoint(*CanvasWalk::WorldToClip(*canvas) * node.WorldMatrix(), pixel);
            if (!point || !appearance.rect.Contains(*point)) return true;
            if (response == Response::Stops) hits.clear();
            hits.push_back({node, appearance.isInteractable, response == Response::Listens});
            return true;
        });
    }
    // A button with a listener in front is gathered as button, listener and becomes listener,
    // button.
    std::ranges::reverse(hits);
    return hits;
}

Node* HitTest::Target(Vec2 pixel) {
    Trace(pixel);
    return hits.empty() || hits.back().onlyListens ? nullptr : hits.back().node.Get();
}

} // namespace engine
