/*
 * Builds a pool for each kind in the catalogue and serves requests from them. A kind without a
 * pool gets a new item from the armour model, and the request throws if that is missing too. The
 * pools exist only once `Initialize` has run.
 */
#include "game/core/pools/GamePoolService.h"

#include "game/core/application/IStartupFactory.h"

namespace game {

void GamePoolService::Dispose() {
    for (auto& [type, pool] : _absorbingGameResourcePools) pool.Clear();
}

AbsorbingGameResource& GamePoolService::GetAbsorbingGameResource(GameResourceType type) {
    const auto pool = _absorbingGameResourcePools.find(type);
    if (pool != _absorbingGameResourcePools.end()) return pool->second.Get();

    const GameResourceModelsPool& catalogue = _startupFactory->GameResourceModelsPool();
    const ScriptableGameResourceModel* standIn = catalogue.GetResourceOfType(GameResourceType::Armor);
    if (!standIn)
        throw ContentError(catalogue.Place(), fmt::format("the catalogue has neither {} nor Armor", EnumName(type)));
    return standIn->AbsorbingGameResourceTemplate().Instantiate<AbsorbingGameResource>(Vec3(), Quat());
}

void GamePoolService::CreateAbsorbingPool() {
    _absorbingGameResourcePools.clear();
    for (const auto& model : _startupFactory->GameResourceModelsPool().ScriptableGameResourceModels()) {
        // Builds the pool in place. Items subscribe their pool by address, and a map's entries do
        // not move when others are added.
        _absorbingGameResourcePools.try_emplace(model->GameResourceType(), model->AbsorbingGameResourceTemplate(),
                                                DefaultCapacity, MaxSize);
    }
}

} // namespace game
