#pragma once

#include "engine/canvas/RectTransform.h"
#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"

namespace game {

/// Makes its rectangle as wide, or as high, as the children that it was loaded with are together.
class CustomContentSizeFitter final : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;

    void FitContent() const;

private:
    void OnWake() override;

    bool fitWidth = false;
    bool fitHeight = false;
    /// Fits once, on waking.
    bool doFit = false;
    Ref<RectTransform> rectTransform;
    std::vector<Ref<RectTransform>> children;
};

} // namespace game
