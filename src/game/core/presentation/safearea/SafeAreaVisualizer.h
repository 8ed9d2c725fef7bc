#pragma once

#include "engine/canvas/RectTransform.h"
#include "game/Prelude.h"

namespace game {

/// For debugging: three panels that mark the safe area and what lies above and below it.
class SafeAreaVisualizer final : public Component {
public:
    void Describe(Fields& fields) override;

    void ApplySafeArea() const;

private:
    void OnFrame() override;

    Ref<RectTransform> safeAreaPanel;
    Ref<RectTransform> topPanel;
    Ref<RectTransform> bottomPanel;
};

} // namespace game
