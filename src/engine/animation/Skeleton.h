#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Node.h"

namespace engine {

/// The nodes that an animator moves. It mixes clips into one pose, layer by layer, and writes only the positions,
/// rotations and scales that those clips key, so that other code is free to move the rest.
class Skeleton {
public:
    /// Finds the clip's bones below `root`; a bone's pose when first found is its rest pose. Logs those that are
    /// missing.
    void Bind(const AnimationClip& clip, Node& root) { BonesOf(clip, root); }

    /// Adds a clip to the layer being mixed. The weights of one layer sum to at most 1.
    void Add(const AnimationClip& clip, Node& root, float time, float weight);
    /// Lays the mixed layer over those before it.
    void EndLayer();
    /// Moves the nodes. What no clip keys any more goes back to rest.
    void Apply();

private:
    /// A bone's position, rotation or scale while it is mixed.
    struct Property {
        Vec4 rest;
        Vec4 offset;
        Vec4 layerSum;
        float layerWeight = 0;
        bool driven = false;
        bool wasDriven = false;
    };

    struct Bone {
        Ref<Node> node;
        Property position;
        Property rotation;
        Property scale;
    };

    struct Binding {
        const AnimationClip* clip;
        /// For each of the clip's bones, its index in `bones`.
        std::vector<std::size_t> indices;
    };

    const std::vector<std::size_t>& BonesOf(const AnimationClip& clip, Node& root);
    std::size_t FindBone(const BoneMotion& motion, Node& root);

    std::vector<Bone> bones;
    std::vector<Binding> bindings;
};

} // namespace engine
