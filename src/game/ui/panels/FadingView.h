#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "game/Prelude.h"

namespace game {

/// A screen element that fades in and out, and can follow a point of the world meanwhile. It takes no touches once it
/// starts to fade out, and its node is inactive while it is hidden, which is how content should declare it:
///
///     {active: false, RectTransform: {...}, CanvasGroup: {alpha: 0}, FadingView: {}}
class FadingView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fades in where it is.
    void Show();
    /// Keeps its pivot over `anchor` until it has faded out, as far as its parent's rectangle has room.
    void ShowAt(Node& anchor);
    void Hide();
    void HideImmediately();

    /// From `Show` until `Hide`.
    bool IsShown() const { return isShown; }

private:
    /// After the camera has moved.
    int ExecutionOrder() const override { return 1000; }
    void OnLateFrame() override { Follow(); }
    void Follow() const;
    CanvasGroup& Group() const { return RequireComponent<CanvasGroup>(); }

    float fadeTime = 0.5f;
    /// Otherwise it takes touches only once it has faded in.
    bool takesInputAtOnce = false;
    /// The least distance from the parent's edges while it follows.
    float edgeMargin = 24;

    Ref<Node> followed;
    bool isShown = false;
};

} // namespace game
