#include "engine/canvas/CanvasWalk.h"

#include "engine/canvas/Projection.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

Rect WholeScreen() {
    return {{}, Screen::Size()};
}

/// Swaps left and right about the node's own upright axis.
Mat4 Mirror(const Node& node) {
    const Mat4 pose = Compose(node.Position(), node.Rotation(), Vec3(1));
    return Compose(node.Position(), node.Rotation(), {-1, 1, 1}) * glm::inverse(pose);
}

/// Generous, since an element may stick out of its canvas.
bool IsNearScreen(const Mat4& worldToClip, const Canvas& canvas) {
    const auto spanned = ProjectRect(worldToClip * canvas.GetNode().WorldMatrix(), canvas.LocalRect());
    if (!spanned) return false;
    const Vec2 margin = Vec2(Screen::Size()) * 0.5f;
    return HasArea(Intersection({spanned->position - margin, spanned->size + 2.0f * margin}, WholeScreen()));
}

} // namespace

void CanvasWalk::Visit(const Canvas& canvas, const Visitor& visitor) {
    const auto worldToClip = WorldToClip(canvas);
    if (!worldToClip || !IsNearScreen(*worldToClip, canvas) || !canvas.IsShown()) return;

    const CanvasWalk walk(*worldToClip, visitor);
    Appearance appearance = walk.InheritedBy(canvas.GetNode());
    // A canvas inside another is there to reach out of it, as the list of a dropdown does.
    appearance.clip = WholeScreen();
    walk.Descend(canvas.GetNode(), &canvas, appearance);
}

std::optional<Mat4> CanvasWalk::WorldToClip(const Canvas& canvas) {
    const Canvas& outermost = canvas.Outermost();
    if (outermost.Space() == CanvasSpace::Screen) {
        const Vec2 screen = Screen::Size();
        return Compose({-1, -1, 0}, Quat(), {2.0f / screen, 0});
    }

    const Camera* camera = Camera::Shown();
    if (!camera || !camera->layers.Contains(canvas.GetNode().GetLayer())) return std::nullopt;
    const View view = camera->MakeView(Screen::Size());
    const Node& node = outermost.GetNode();
    const Vec3 sight = view.orthographic ? view.forward : node.Position() - view.position;
    return Dot(sight, node.Forward()) < 0 ? view.viewProjection * Mirror(node) : view.viewProjection;
}

void CanvasWalk::SortCanvases(std::vector<Canvas*>& canvases) {
    const auto rank = [](const Canvas* canvas) {
        const int tier = canvas->Space() == CanvasSpace::World ? 1 : canvas->SortOrder() < 0 ? 0 : 2;
        return std::pair(tier, canvas->SortOrder());
    };
    canvases.clear();
    for (const Ref<Canvas>& canvas : Roster<Canvas>::Running()) {
        canvases.insert(std::ranges::upper_bound(canvases, rank(canvas.Get()), {}, rank), canvas.Get());
    }
}

Appearance CanvasWalk::InheritedBy(const Node& node) const {
    const Node* parent = node.Parent();
    if (!parent) return {};
    Appearance appearance = InheritedBy(*parent);
    Enter(*parent, parent->GetComponent<RectTransform>(), appearance);
    return appearance;
}

void CanvasWalk::Enter(const Node& node, const RectTransform* rect, Appearance& appearance) const {
    if (rect) appearance.rect = rect->LocalRect();
    const auto project = [&] { appearance.toClip = worldToClip * appearance.distortion * node.WorldMatrix(); };
    project();

    const Mat4 inheritedDistortion = appearance.distortion;
    for (const auto& component : node.Components()) {
        const auto* element = dynamic_cast<const CanvasElement*>(component.get());
        if (element && element->IsEnabled()) element->Modify(appearance);
    }
    if (appearance.distortion != inheritedDistortion) project();
}

void CanvasWalk::Descend(Node& node, const RectTransform* rect, Appearance appearance) const {
    if (node.LocalScale().x == 0 || node.LocalScale().y == 0) return;
    Enter(node, rect, appearance);
    if (!HasArea(appearance.clip) || !visitor(node, appearance)) return;

    for (Node* child : node.Children()) {
        if (!child->IsActive()) continue;
        // A canvas inside is walked on its own, in its own order; its node may hold a plain rectangle as well.
        if (child->GetComponent<Canvas>()) continue;
        Descend(*child, child->GetComponent<RectTransform>(), appearance);
    }
}

} // namespace engine
