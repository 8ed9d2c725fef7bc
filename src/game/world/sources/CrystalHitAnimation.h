#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"
#include "game/world/animation/ItemScaleSpawnAnimation.h"
#include "game/world/sources/SourceLook.h"

namespace game {

/// Shows a more broken mesh after every hit, none when empty, and grows back whole.
class CrystalHitAnimation final : public SourceLook {
public:
    void Describe(Fields& fields) override;

    int MeshCount() const { return static_cast<int>(_meshes.size()); }

private:
    void OnHpChanged(int newHp) override;

    Ref<ItemScaleSpawnAnimation> _spawnAnimation;
    Ref<MeshRenderer> _meshFilter;
    /// The whole one first.
    std::vector<Asset<Model>> _meshes;
};

} // namespace game
