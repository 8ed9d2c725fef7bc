/*
 * Ties a model's bones to nodes by name and works out the matrices and bounds it is drawn with.
 * The rest pose is remembered once as a list of joints, BindBones maps each bone to a joint, and
 * Pose combines the two with where the nodes are now. OnWake binds again through SetModel, which
 * also reports a bone that was not found.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/base/Log.h"
#include "engine/scene/NodeFinder.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);

namespace {
/// How far a pose may carry a shape out of the model's bounds, as a share of their diagonal.
constexpr float PoseReach = 0.5f;
} // namespace

MeshRenderer::MeshRenderer(Asset<Model> model, Asset<Material> material)
    : model(std::move(model)), material(std::move(material)) {}

void MeshRenderer::Describe(Fields& fields) {
    fields.Optional("model", model);
    fields.Optional("piece", piece);
    fields.Optional("material", material);
    fields.Optional("rig", rig);
    fields.Optional("blendShapeWeight", blendShapeWeight);
    fields.Optional("castShadows", castShadows);
    fields.Optional("receiveShadows", receiveShadows);
    // Now, because an animator may pose the bones before this wakes.
    if (rig) RememberRestPose(*rig, Mat4());
    BindBones();
}

void MeshRenderer::OnWake() {
    SetModel(model);
}

void MeshRenderer::SetModel(Asset<Model> value) {
    model = std::move(value);
    // The cached bounds are keyed by the node's pose alone, so a new model on an unmoved node
    // would otherwise keep the old ones.
    boundsVersion.reset();
    const std::string_view missing = BindBones();
    if (!missing.empty()) Log::Error("{}: the rig has no node for the bone '{}'", LogName(), missing);
}

void MeshRenderer::RememberRestPose(const Node& parent, const Mat4& parentToModel) {
    for (Node* child : parent.Children()) {
        // A bone that starts out shrunk to nothing still has a place.
        const Vec3 scale = child->LocalScale();
        // A scale of zero on any axis would leave the matrix without an inverse.
        const Vec3 restScale = scale.x * scale.y * scale.z == 0 ? Vec3(1) : scale;
        const Mat4 toModel = parentToModel * Compose(child->LocalPosition(), child->LocalRotation(), restScale);
        // The inverse takes a point from the model's space at rest into the joint's own, ready for
        // Pose to carry it on.
        joints.push_back({child, glm::inverse(toModel)});
        RememberRestPose(*child, toModel);
    }
}

std::string_view MeshRenderer::BindBones() {
    jointOfBone.clear();
    if (!model || model->Bones().empty()) return {};
    // Joints are gathered only while there are none, so a later model is bound to the same rest
    // pose and not to the pose of the moment.
    if (joints.empty()) RememberRestPose(rig ? *rig : GetNode(), Mat4());

    std::string_view missing;
    for (const std::string& bone : model->Bones()) {
        const auto found =
            std::ranges::find_if(joints, [&](const Joint& j) { return j.node && j.node->Name() == bone; });
        if (found == joints.end()) missing = bone;
        // Bones keep their order here, one entry each, because Pose looks them up by number. A
        // missing one gets -1.
        jointOfBone.push_back(found == joints.end() ? -1 : static_cast<int>(found - joints.begin()));
    }
    if (std::ranges::max(jointOfBone) >= 0) return missing;
    // With no rig at all the model stands as a statue.
    jointOfBone.clear();
    return {};
}

void MeshRenderer::SetSharedMaterial(Asset<Material> value) {
    material = std::move(value);
    ownsMaterial = false;
}

Material& MeshRenderer::OwnMaterial() {
    // The flag is set on the first call, so later calls return the same copy. SetSharedMaterial
    // clears it, and the next call copies again.
    if (!std::exchange(ownsMaterial, true)) material = material ? material->Copy() : Material().Copy();
    return *material;
}

Bounds MeshRenderer::WorldBounds() const {
    const Node& origin = GetNode();
    if (boundsVersion != origin.PoseVersion()) {
        Bounds local = model ? GetModel()->GetBounds() : Bounds{};
        // Adds half the box's diagonal on every side: extents of (1, 2, 2) have length 3 and grow
        // to (4, 5, 5).
        if (IsSkinned()) local.extents += Length(local.extents) * 2 * PoseReach;
        worldBounds = local.Transformed(origin.WorldMatrix());
        boundsVersion = origin.PoseVersion();
    }
    return worldBounds;
}

std::size_t MeshRenderer::Pose(std::span<Mat4, Model::MaxBones + 1> matrices) const {
    // Slot 0 belongs to shapes without a bone, which is why MeshVertex::bone is one more than the
    // bone's place.
    matrices[0] = GetNode().WorldMatrix();
    const std::size_t count = model ? model->Bones().size() : 0;
    for (std::size_t bone = 0; bone < count; ++bone) {
        const Joint* joint = IsSkinned() && jointOfBone[bone] >= 0 ? &joints[jointOfBone[bone]] : nullptr;
        // In the rest pose the two factors cancel down to the matrix of the rig's root. A bone
        // without a joint, or whose node is gone, moves with the renderer's node.
        matrices[bone + 1] = joint && joint->node ? joint->node->WorldMatrix() * joint->fromModel : matrices[0];
    }
    return count + 1;
}

} // namespace engine
