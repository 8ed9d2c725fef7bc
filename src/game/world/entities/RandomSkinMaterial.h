#pragma once

#include "engine/render/Material.h"
#include "game/Prelude.h"

namespace game {

/// Dresses the model on its node in one of several materials.
class RandomSkinMaterial final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    std::vector<Asset<Material>> _materials;
};

} // namespace game
