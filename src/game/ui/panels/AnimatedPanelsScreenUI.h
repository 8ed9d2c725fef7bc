#pragma once

#include "game/Prelude.h"
#include "game/ui/panels/BaseCanvasGroupUI.h"

namespace game {

/// How one element of a screen pops in.
struct UIElementAppearData {
    void Describe(Fields& fields);

    Ref<Node> elementTransform;
    float startValue = 0;
    float endValue = 1;
    float appearElementTime = 0.3f;
    /// Real time since the element before it began.
    float appearElementDelay = 0.2f;
    Ease appearElementEase = Ease::OutBounce;
};

/// A fading screen whose elements pop in one after another.
class AnimatedPanelsScreenUI : public BaseCanvasGroupUI {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;
    void HideInstant() override;

private:
    Task<> PopIn();
    void StopPopping() const;
    void ShrinkElements() const;

    std::vector<UIElementAppearData> panels;
    TaskHandle _popping;
};

} // namespace game
