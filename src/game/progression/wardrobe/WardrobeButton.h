#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"

namespace game {

/// The button that hangs over the wardrobe.
class WardrobeButton final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `target` is the point of the world that it follows.
    void Initialize(Node& target);
    void Show();
    void Hide();

    Event<> OnButtonClick;

private:
    /// After the camera has moved.
    int ExecutionOrder() const override { return 1000; }
    void OnLateFrame() override;

    Ref<CanvasGroup> canvasGroup;
    Ref<Button> button;

    Ref<Node> _target;
    bool _isShowed = false;
};

} // namespace game
