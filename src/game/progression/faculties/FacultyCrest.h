#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

namespace game {

/// Shows the crest that goes with the swatch which its renderer's material is showing.
class FacultyCrest final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;

    Ref<MeshRenderer> renderer;
    /// One for each of the material's swatches.
    std::vector<Asset<Model>> models;
};

} // namespace game
