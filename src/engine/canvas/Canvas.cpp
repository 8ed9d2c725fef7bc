#include "engine/canvas/Canvas.h"

#include "engine/canvas/paint/CanvasDrawable.h"
#include "engine/platform/Screen.h"

namespace engine {

void Canvas::Describe(Fields& fields) {
    fields.Optional("space", space);
    fields.Optional("sortOrder", sortOrder);
    fields.Optional("overScenery", overScenery);
    fields.Check(sortOrder >= -1000 && sortOrder <= 1000, "sortOrder must lie between -1000 and 1000");
    DescribeRect(fields, space == CanvasSpace::World ? "center" : "fill");
}

void Canvas::Construct() {
    fillsScreen = space == CanvasSpace::Screen && !Outer();
    RectTransform::Construct();
    FitToScreen();
}

Canvas* Canvas::Of(const Node& node) {
    return node.GetComponentInParents<Canvas>();
}

float Canvas::ScreenScale() {
    const Vec2 ratio = Vec2(Screen::Size()) / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

const Canvas* Canvas::Outer() const {
    const Node* parent = GetNode().Parent();
    return parent ? Of(*parent) : nullptr;
}

const Canvas& Canvas::Outermost() const {
    const Canvas* outer = Outer();
    return outer ? outer->Outermost() : *this;
}

bool Canvas::IsShown() const {
    if (!IsRunning()) return false;
    const Canvas* outer = Outer();
    return !outer || outer->IsShown();
}

void Canvas::FitToScreen() {
    if (!fillsScreen) return;
    const Vec2 screen = Screen::Size();
    SetExtraSize(screen / ScreenScale());

    // The pose is set in the world, since a screen may belong to something that stands in a level.
    Node& node = GetNode();
    const Vec3 middle{screen * 0.5f, 0};
    const Vec3 parentScale = node.Parent() ? node.Parent()->WorldScale() : Vec3(1);
    const Vec3 scale = ScreenScale() / glm::max(parentScale, Vec3(MinDirectionLength));
    if (node.LocalScale() != scale) node.SetLocalScale(scale);
    if (node.Rotation() != Quat()) node.SetRotation(Quat());
    if (node.Position() != middle) node.SetPosition(middle);
}

void Canvas::OnWake() {
    RectTransform::OnWake();
    GetNode().AddComponent<CanvasDrawable>(*this);
}

void Canvas::OnEnabled() {
    FitToScreen();
    Roster<Canvas>::Join(*this);
}

REGISTER_COMPONENT(Canvas);

} // namespace engine
