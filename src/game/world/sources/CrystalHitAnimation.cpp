/*
 * Picks a mesh by the hits taken so far and plays the spawn animation when health is full.
 */
#include "game/world/sources/CrystalHitAnimation.h"

namespace game {

void CrystalHitAnimation::Describe(Fields& fields) {
    SourceLook::Describe(fields);
    fields.Required("_spawnAnimation", _spawnAnimation);
    fields.Required("_meshFilter", _meshFilter);
    fields.Optional("_meshes", _meshes);
}

void CrystalHitAnimation::OnHpChanged(int newHp) {
    const int hits = StartHp() - newHp;
    // Tested first, so an empty crystal shows nothing even if a mesh exists for that many hits.
    // Beyond the last mesh, the present one stays.
    if (newHp == 0) {
        _meshFilter->SetModel({});
    } else if (hits >= 0 && hits < MeshCount()) {
        _meshFilter->SetModel(_meshes[hits]);
    }
    if (hits == 0) _spawnAnimation->PlaySpawnAnimation(0);
}

REGISTER_COMPONENT(CrystalHitAnimation);

} // namespace game
