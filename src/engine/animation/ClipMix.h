#pragma once

#include <array>
#include <span>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipSet.h"

namespace engine {

/// The clips that a state plays at one moment, with weights that sum to 1. They run in step, pass for pass.
class ClipMix {
public:
    struct Share {
        const AnimationClip* clip = nullptr;
        float weight = 0;
    };

    /// `clipSet` may be null.
    ClipMix(const AnimatorController::State& state, std::span<const float> parameters, const ClipSet* clipSet);

    std::span<const Share> Shares() const { return {shares.data(), count}; }
    float PassesPerSecond() const;
    bool Loops() const { return count > 0 && shares[0].clip->loop; }
    /// Those of one clip only, so that two blended walks do not both report each step.
    std::span<const ClipEvent> Events() const;

private:
    void Blend(std::span<const AnimatorController::Motion> motions, Vec2 point);
    void Add(const AnimatorController::Motion& motion, float weight);

    /// A blend's centre and the two clips on either side of its direction.
    std::array<Share, 3> shares;
    std::size_t count = 0;
    float speed;
};

} // namespace engine
