#pragma once

#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"

namespace game {

class FadingView;

/// The button that hangs over the broom stand.
class MountStandButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Node& target);
    void Show();
    void Hide();

    Event<> OnButtonClick;

private:
    Ref<FadingView> view;
    Ref<Button> button;

    Ref<Node> _target;
};

} // namespace game
