#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

/// Fades, locks or lets touches through a node and all below it. The three are independent: a group that cannot be
/// seen still takes touches unless it is told not to.
class CanvasGroup final : public CanvasElement {
public:
    void Describe(Fields& fields) override;
    void Modify(Appearance& appearance) const override;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// While false, the widgets below ignore touches, but still cover what lies behind them.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// While false, touches pass through everything below.
    void SetBlocksInput(bool value) { blocksInput = value; }
    /// Sets both of these switches.
    void SetTakesInput(bool value) { interactable = blocksInput = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksInput = true;
};

} // namespace engine
