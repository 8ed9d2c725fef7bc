/*
 * Mixes clips into one offset from the rest pose for each bone, and writes the result to the
 * nodes. Add sums weighted samples for the present layer, EndLayer lays that sum over the offset
 * of the layers before, and Apply writes the offsets and resets them. So each layer needs its Add
 * calls and then EndLayer, and Apply comes once after the last layer.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr Vec4 NoMove{0, 0, 0, 0};
constexpr Vec4 NoTurn{0, 0, 0, 1};
constexpr Vec4 NoScaling{1, 1, 1, 0};

Vec4 ToVec4(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
Quat ToQuat(Vec4 v) {
    // A weighted sum of quaternions is not of unit length, so it is normalised before it is used
    // as a rotation.
    return glm::normalize(Quat(v.w, v.x, v.y, v.z));
}

/// Of the two quaternions of one rotation, the one that is the shorter arc away from `other`.
Vec4 Facing(Vec4 rotation, Vec4 other) {
    // A quaternion and its negative are the same rotation, but in a sum they would cancel out.
    return glm::dot(rotation, other) < 0 ? -rotation : rotation;
}

} // namespace

// The search by name happens only the first time a clip is seen; later calls ignore `root`. The
// returned reference holds until another clip is bound.
const std::vector<std::size_t>& Skeleton::BonesOf(const AnimationClip& clip, Node& root) {
    const auto known = std::ranges::find(bindings, &clip, &Binding::clip);
    if (known != bindings.end()) return known->indices;

    Binding& binding = bindings.emplace_back(&clip);
    for (const BoneMotion& motion : clip.bones) binding.indices.push_back(FindBone(motion, root));
    return binding.indices;
}

std::size_t Skeleton::FindBone(const BoneMotion& motion, Node& root) {
    Node* node = motion.bone == "." ? &root : root.Find(motion.bone);
    if (!node) {
        Log::Error("{}",
                   ContentError(motion.place, fmt::format("no bone '{}' below {}", motion.bone, root.Path())).what());
    }
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].node == node) return i;
    }

    // A missing bone gets an entry too, with no node, so that the indices stay in step with the
    // clip's bones. Apply passes over it.
    Bone& bone = bones.emplace_back();
    bone.node = node;
    bone.rotation.offset = NoTurn;
    bone.scale.offset = NoScaling;
    if (node) {
        // Rest is read here and not again, so a node that has already been moved keeps that pose
        // as its rest.
        bone.position.rest = Vec4(node->LocalPosition(), 0);
        bone.rotation.rest = ToVec4(node->LocalRotation());
        bone.scale.rest = Vec4(node->LocalScale(), 0);
    }
    return bones.size() - 1;
}

void Skeleton::Add(const AnimationClip& clip, Node& root, float time, float weight) {
    const auto add = [weight](Property& property, Vec4 value) {
        property.layerSum += value * weight;
        property.layerWeight += weight;
    };
    const std::vector<std::size_t>& indices = BonesOf(clip, root);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const BoneMotion& motion = clip.bones[i];
        const BoneOffset offset = motion.Sample(time);
        Bone& bone = bones[indices[i]];
        if (motion.moves) add(bone.position, Vec4(offset.position, 0));
        if (motion.turns) add(bone.rotation, Facing(ToVec4(offset.rotation), bone.rotation.layerSum));
        if (motion.scales) add(bone.scale, Vec4(offset.scale, 0));
    }
}

void Skeleton::EndLayer() {
    for (Bone& bone : bones) {
        bone.rotation.layerSum = Facing(bone.rotation.layerSum, bone.rotation.offset);
        for (Property* property : {&bone.position, &bone.rotation, &bone.scale}) {
            // A property that no clip of this layer keys keeps the offset of the layers below.
            if (property->layerWeight == 0) continue;
            // `layerSum` already contains the weights. A scale of 2 at weight 0.25 over an offset
            // of 1 gives 1 * 0.75 + 0.5 = 1.25.
            property->offset = property->offset * (1 - property->layerWeight) + property->layerSum;
            property->layerSum = {};
            property->layerWeight = 0;
            property->driven = true;
        }
    }
}

void Skeleton::Apply() {
    const auto isDue = [](Property& property) {
        // A property is written once more after the last clip has let go of it. Its offset is
        // neutral by then, so that write brings it back to rest, and afterwards other code can
        // move it.
        const bool due = property.driven || property.wasDriven;
        property.wasDriven = std::exchange(property.driven, false);
        return due;
    };
    for (auto& [node, position, rotation, scale] : bones) {
        if (isDue(position) && node) node->SetLocalPosition(position.rest + position.offset);
        if (isDue(rotation) && node) node->SetLocalRotation(ToQuat(rotation.rest) * ToQuat(rotation.offset));
        if (isDue(scale) && node) node->SetLocalScale(Vec3(scale.rest * scale.offset));
        position.offset = NoMove;
        rotation.offset = NoTurn;
        scale.offset = NoScaling;
    }
}

} // namespace engine
