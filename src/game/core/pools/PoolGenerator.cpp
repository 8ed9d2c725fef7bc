/*
 * On the first frame, has every listed pool built, then collects the pooled objects below this
 * node.
 */
#include "game/core/pools/PoolGenerator.h"

namespace game {

void PoolGenerator::PoolData::Describe(Fields& fields) {
    fields.Required("template", source);
    fields.Required("count", count);
}

void PoolGenerator::Describe(Fields& fields) {
    fields.Optional("pools", pools);
}

void PoolGenerator::OnFirstFrame() {
    for (const PoolData& pool : pools) PoolManager::Instance()->CreatePool(pool.source, pool.count);
    // Pooled copies start out inactive, so a plain search would miss them.
    poolObjects = GetNode().GetComponentsInChildren<PoolObject>(Search::IncludeInactive);
}

REGISTER_COMPONENT(PoolGenerator);

} // namespace game
