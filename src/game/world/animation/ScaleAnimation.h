#pragma once

#include "game/Prelude.h"
#include "game/core/animation/TransformScaleState.h"

namespace game {

/// A bounce made of several states, played on demand.
class ScaleAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayAnimation();

private:
    void OnFrame() override;

    std::vector<TransformScaleState> _scaleAnimations;
    bool _isPlaying = false;
};

} // namespace game
