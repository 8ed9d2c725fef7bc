#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// Clips that stand in for some of a controller's own, so that one controller serves several styles of motion.
class ClipSet {
public:
    static constexpr std::string_view Folder = "clipsets";

    void Describe(Fields& fields);

    /// The stand-in for this clip, or the clip itself.
    const AnimationClip& Replace(const AnimationClip& clip) const;

private:
    struct Replacement {
        Asset<AnimationClip> original;
        Asset<AnimationClip> standIn;
    };

    std::vector<Replacement> replacements;
};

} // namespace engine
