#pragma once

#include "engine/canvas/Image.h"
#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"

namespace game {

/// A gleam that sweeps over a button every few seconds, in real time.
class UIFlicker final : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;

    void StartFlicker();
    void StopFlicker();
    bool IsFlicking() const { return flickSequence.IsActive(); }

private:
    void OnFirstFrame() override;

    bool isAutoStart = true;
    Ref<Node> flickHolder;
    std::vector<Ref<Image>> flickImage;
    /// From and to which local x.
    Vec2 flickMovement{-250, 250};
    /// The range of the wait before the first sweep.
    Vec2 flickDelay{2, 6};
    float flickInterval = 5;
    float flickDuration = 1;
    float flickFade = 0.8f;
    Curve flickFadeCurve;

    TweenSequence flickSequence;
};

} // namespace game
