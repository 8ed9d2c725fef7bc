/*
 * Ties resource totals and exchanger states to their save keys, and sets the total of one kind in
 * place.
 */
#include "game/core/save/ResourcesData.h"

namespace game {

void ResourceSaveData::Describe(Fields& fields) {
    fields.Optional("ResourceType", ResourceType);
    fields.Optional("Amount", Amount);
}

void ExchangersData::Describe(Fields& fields) {
    fields.Optional("ID", ID);
    fields.Optional("Count", Count);
    fields.Optional("TimesToExchange", TimesToExchange);
    fields.Optional("TimeSpan", TimeSpan);
    fields.Optional("TimeLeft", TimeLeft);
}

// The amount replaces the old total: setting 5 where 3 is stored gives 5, not 8.
void ResourcesData::SetResource(GameResourceType type, float amount) {
    bool found = false;
    // The loop goes on after a match, so entries that repeat a kind all get the same total.
    for (ResourceSaveData& entry : Resources) {
        if (entry.ResourceType != type) continue;
        entry.Amount = amount;
        found = true;
    }
    if (!found) Resources.AddSilently({type, amount});
}

void ResourcesData::Describe(Fields& fields) {
    fields.Optional("Resources", Resources);
    fields.Optional("ExchangersData", ExchangersData);
}

} // namespace game
