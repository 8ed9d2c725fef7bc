#include "engine/canvas/CanvasQueries.h"

#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/HitTest.h"
#include "engine/canvas/Projection.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Widget.h"

namespace engine::canvas {

namespace {

/// Anything fainter counts as hidden.
constexpr float LeastVisibleAlpha = 0.02f;

std::optional<Mat4> ToClip(const Node& element) {
    const Canvas* canvas = Canvas::Of(element);
    const auto worldToClip = canvas ? CanvasWalk::WorldToClip(*canvas) : std::nullopt;
    return worldToClip ? std::optional(*worldToClip * element.WorldMatrix()) : std::nullopt;
}

/// Hands over each node that shows on screen, with the pixels that it spans.
void ForEachVisible(const Callback<void(Node&, Rect)>& visit) {
    std::vector<Canvas*> canvases;
    CanvasWalk::SortCanvases(canvases);
    for (const Canvas* canvas : canvases) {
        CanvasWalk::Visit(*canvas, [&](Node& node, const Appearance& appearance) {
            if (appearance.tint.a < LeastVisibleAlpha) return false;
            const auto spanned = ProjectRect(appearance.toClip, appearance.rect);
            if (spanned && HasArea(Intersection(*spanned, appearance.clip))) visit(node, *spanned);
            return true;
        });
    }
}

bool IsPressable(const Node& node) {
    const Component* handler = FindHandler<PressHandler>(node);
    if (const auto* widget = dynamic_cast<const Widget*>(handler)) return widget->AcceptsInput();
    return handler && !FindHandler<DragHandler>(node);
}

} // namespace

std::optional<Rect> ScreenRect(const Node& element) {
    const RectTransform* rect = RectTransform::Of(element);
    if (!rect) return std::nullopt;
    const Rect local = rect->LocalRect();
    const auto toClip = ToClip(element);
    return toClip ? ProjectRect(*toClip, local) : std::nullopt;
}

std::optional<Vec2> ScreenToLocal(const Node& element, Vec2 pixel) {
    const auto toClip = ToClip(element);
    return toClip ? UnprojectPoint(*toClip, pixel) : std::nullopt;
}

Node* ElementAt(Vec2 pixel) {
    return Global<HitTest>().Target(pixel);
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    ForEachVisible([&](Node& node, Rect) {
        const Text* text = node.GetComponent<Text>();
        if (!text || !text->IsEnabled() || text->Alpha() < LeastVisibleAlpha) return;
        if (std::string shown = text->ShownText(); !shown.empty()) texts.push_back(std::move(shown));
    });
    return texts;
}

std::vector<Ref<Node>> PressableElements() {
    std::vector<Ref<Node>> elements;
    HitTest hitTest;
    ForEachVisible([&](Node& node, Rect spanned) {
        if (!IsPressable(node)) return;
        const auto& hits = hitTest.Trace(spanned.Center());
        if (hits.empty()) return;
        const HitTest::Hit& last = hits.back();
        if (last.node == &node && last.isInteractable && !last.onlyListens) elements.emplace_back(node);
    });
    return elements;
}

} // namespace engine::canvas
