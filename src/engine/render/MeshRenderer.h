#pragma once

#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Roster.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a model at its node while it runs.
///
/// Shapes that name a bone follow the node of that name below the rig. A model is written as it stands at rest, and
/// the rest pose is the one that the bones have when the renderer is loaded.
class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(Asset<Model> model, Asset<Material> material = {});

    void Describe(Fields& fields) override;

    /// What is shown: the piece, where content asks for one. May be empty.
    const Asset<Model>& GetModel() const { return piece && model ? model->Piece(*piece) : model; }
    void SetModel(Asset<Model> value);

    /// Empty stands for a plain lit material.
    const Asset<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(Asset<Material> value);
    /// This renderer's own material: the first call copies the shared one.
    Material& OwnMaterial();

    // The base colour of the own material.
    Color GetColor() const { return material ? material->GetColor() : Color::White(); }
    void SetColor(Color value) { OwnMaterial().SetColor(value); }
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { OwnMaterial().SetAlpha(alpha); }

    /// From 0 to 100.
    float BlendShapeWeight() const { return blendShapeWeight; }
    void SetBlendShapeWeight(float weight) { blendShapeWeight = weight; }

    /// Whether bones move any of its shapes.
    bool IsSkinned() const { return !jointOfBone.empty(); }
    /// With room for the bones to move.
    Bounds WorldBounds() const;

    /// For the renderer: where the shapes without a bone go in the world, then those of each of the model's bones.
    /// Returns how many matrices that is.
    std::size_t Pose(std::span<Mat4, Model::MaxBones + 1> matrices) const;

    bool castShadows = true;
    bool receiveShadows = true;

private:
    friend class Roster<MeshRenderer>;
    friend class ShadowMap;

    struct Joint {
        Ref<Node> node;
        /// From the model's space to the joint's, at rest.
        Mat4 fromModel;
    };

    /// What the shadow map remembers of this renderer, to tell whether its shadow can be kept.
    struct ShadowMemory {
        const Model* model = nullptr;
        std::uint32_t poseVersion = 0;
        float blendShapeWeight = 0;
        int drawsUntilSettled = 0;
        /// Whether it has stood still for long enough at least once since its model was given.
        bool hasSettled = false;
        /// The number that each of the map's sheets had when this shadow was drawn on it.
        std::array<int, 2> sheetNumbers{};
    };

    void OnWake() override;
    void OnEnabled() override { Roster<MeshRenderer>::Join(*this); }
    void RememberRestPose(const Node& parent, const Mat4& parentToModel);
    /// Returns a bone that the rig lacks though it has others, or nothing.
    std::string_view BindBones();

    Asset<Model> model;
    std::optional<ModelPiece> piece;
    Asset<Material> material;
    bool ownsMaterial = false;
    float blendShapeWeight = 0;
    Ref<Node> rig;
    std::vector<Joint> joints;
    /// For each of the model's bones, its place in `joints`, or -1. Empty where the rig has none of them.
    std::vector<int> jointOfBone;
    mutable Bounds worldBounds;
    mutable std::optional<std::uint32_t> boundsVersion;
    ShadowMemory shadowMemory;
    Roster<MeshRenderer>::Seat rosterSeat;
};

} // namespace engine
