#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

namespace game {

/// Has a renderer, by default that of its node, wear the material that the level's look gives to objects.
class RecieveMaterialFromVisualSettings final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetMaterial(const Asset<Material>& material) const { meshRenderer->SetSharedMaterial(material); }

private:
    void OnFirstFrame() override;

    Ref<MeshRenderer> meshRenderer;
};

} // namespace game
