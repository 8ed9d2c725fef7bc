#pragma once

#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"
#include "game/ui/panels/BaseUIBehaviour.h"

namespace game {

/// Shows a screen when the button on its node is pressed, so that a screen that nothing else opens can be tried.
class ScreenOpener : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;

private:
    Ref<Button> _button;
    Ref<BaseUIBehaviour> screen;
};

} // namespace game
