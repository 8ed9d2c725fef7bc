/*
 * Fades a group and switches its node, with one flag that makes repeated calls to Show or Hide
 * harmless. The anchor is dropped only when the view is fully hidden, so it is still followed
 * during the fade out.
 */
#include "game/ui/panels/FadingView.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"

namespace game {

void FadingView::Describe(Fields& fields) {
    fields.Optional("fadeTime", fadeTime);
    fields.Optional("takesInputAtOnce", takesInputAtOnce);
    fields.Optional("edgeMargin", edgeMargin);
    fields.Check(GetComponent<CanvasGroup>() && GetComponent<RectTransform>(),
                 "a fading view needs a CanvasGroup and a RectTransform on its node");
}

void FadingView::Show() {
    if (std::exchange(isShown, true)) return;
    // When shown during a fade out, this also cancels the completion that would deactivate the
    // node.
    tween::Kill(Group());
    Group().SetTakesInput(takesInputAtOnce);
    GetNode().SetActive(true);
    tween::Fade(Group(), 1, fadeTime).OnComplete(*this, [this] { Group().SetTakesInput(true); });
}

void FadingView::ShowAt(Node& anchor) {
    // Set before Show, which returns early for a view already shown, so such a view still moves to
    // the new anchor. Following at once avoids waiting for the late frame.
    followed = anchor;
    Show();
    Follow();
}

void FadingView::Hide() {
    if (!std::exchange(isShown, false)) return;
    tween::Kill(Group());
    Group().SetTakesInput(false);
    tween::Fade(Group(), 0, fadeTime).OnComplete(*this, [this] { HideImmediately(); });
}

void FadingView::HideImmediately() {
    isShown = false;
    followed = nullptr;
    tween::Kill(Group());
    Group().SetTakesInput(false);
    Group().SetAlpha(0);
    GetNode().SetActive(false);
}

void FadingView::Follow() const {
    const Camera* camera = Camera::Main();
    if (!followed || !camera) return;
    Node& node = GetNode();
    node.SetPosition(Vec3(Vec2(camera->WorldToScreen(followed->Position())), 0));

    const RectTransform* outer = node.Parent() ? RectTransform::Of(*node.Parent()) : nullptr;
    if (!outer) return;
    const Rect room = outer->LocalRect();
    const Rect unscaled = RequireComponent<RectTransform>().LocalRect();
    // The local rectangle leaves out the node's own scale, so it is applied before comparing with
    // the parent.
    const Vec2 scale(node.LocalScale());
    const Rect own{unscaled.position * scale, unscaled.size * scale};
    // In one axis, a parent from -500 to 500, an own rectangle from -100 to 100 and a margin of 24
    // allow local positions from -376 to 376.
    const Vec2 lowest = room.position - own.position + edgeMargin;
    const Vec2 highest = lowest + room.size - own.size - 2 * edgeMargin;
    node.SetLocalPosition(Vec3(glm::min(glm::max(Vec2(node.LocalPosition()), lowest), highest), 0));
}

REGISTER_COMPONENT(FadingView);

} // namespace game
