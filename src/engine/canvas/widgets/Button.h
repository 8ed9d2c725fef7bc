#pragma once

#include "engine/canvas/widgets/Widget.h"

namespace engine {

/// Reports a tap.
class Button final : public Widget {
public:
    Button();

    Event<> OnClicked;

private:
    void OnClick(const PointerEvent&) override;
};

} // namespace engine
