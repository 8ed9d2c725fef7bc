#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

namespace game {

/// Gives a mesh a pure colour of a random hue.
class CrystalColorRandomizer final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("_mesh", _mesh); }

private:
    void OnFirstFrame() override;

    Ref<MeshRenderer> _mesh;
};

} // namespace game
