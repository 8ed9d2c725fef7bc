#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "game/Prelude.h"
#include "game/ui/panels/BaseUIBehaviour.h"

namespace game {

/// A panel that fades through the group on its node. Each fade cancels the one before.
class BaseCanvasGroupUI : public BaseUIBehaviour {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void Show() override;
    void Hide() override;

protected:
    Ref<CanvasGroup> canvasGroup;
    float fadeTime = 0.5f;

private:
    Tween Fade(float from, float to) const;
};

} // namespace game
