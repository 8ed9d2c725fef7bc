#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

/// Cuts off pictures and touches outside its node's rectangle, for the node and all below it.
class Clip final : public CanvasElement {
public:
    void Modify(Appearance& appearance) const override;
};

} // namespace engine
