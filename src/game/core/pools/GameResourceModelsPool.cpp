/*
 * Finds models by scanning the content list from the front, and uses the same scan to validate
 * that list.
 */
#include "game/core/pools/GameResourceModelsPool.h"

namespace game {

void GameResourceModelsPool::Describe(Fields& fields) {
    fields.Required("scriptableGameResourceModels", scriptableGameResourceModels);
    for (const auto& model : scriptableGameResourceModels) {
        // The scan returns the first model of a kind, so a second, different model of that kind
        // finds the first instead of itself and fails. An empty entry fails on `model` before it
        // is dereferenced.
        fields.Check(model && GetResourceOfType(model->GameResourceType()) == model.Get(),
                     "each entry must be a model of a kind of its own");
    }
}

const ScriptableGameResourceModel* GameResourceModelsPool::GetResourceOfType(GameResourceType type) const {
    for (const auto& model : scriptableGameResourceModels) {
        if (model && model->GameResourceType() == type) return model.Get();
    }
    return nullptr;
}

Asset<Sprite> GameResourceModelsPool::IconOf(GameResourceType type) const {
    const ScriptableGameResourceModel* model = GetResourceOfType(type);
    return model ? model->IconSpriteSprite() : nullptr;
}

REGISTER_COMPONENT(GameResourceModelsPool);

} // namespace game
