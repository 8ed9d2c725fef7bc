/*
 * Reads a resource model's kind, icon and flying item from content, which must supply all three.
 */
#include "game/core/pools/ScriptableGameResourceModel.h"

namespace game {

void ScriptableGameResourceModel::Describe(Fields& fields) {
    fields.Required("gameResourceType", gameResourceType);
    fields.Required("iconSprite", iconSprite);
    fields.Required("absorbingGameResourceTemplate", absorbingGameResourceTemplate);
}

REGISTER_ASSET(ScriptableGameResourceModel);

} // namespace game
