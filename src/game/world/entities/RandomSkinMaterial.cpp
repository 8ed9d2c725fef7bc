/*
 * Picks one material at random on the first frame and gives it to the renderer on the same node.
 */
#include "game/world/entities/RandomSkinMaterial.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void RandomSkinMaterial::Describe(Fields& fields) {
    fields.Required("_materials", _materials);
    fields.Check(!_materials.empty(), "_materials must name at least one material");
    fields.Check(GetComponent<MeshRenderer>(), "a random skin needs a MeshRenderer on its node");
}

void RandomSkinMaterial::OnFirstFrame() {
    // The upper bound is excluded: three materials give 0, 1 or 2. The check in Describe rules out
    // an empty list.
    const int choice = Random::IntBelow(0, static_cast<int>(_materials.size()));
    RequireComponent<MeshRenderer>().SetSharedMaterial(_materials[choice]);
}

REGISTER_COMPONENT(RandomSkinMaterial);

} // namespace game
