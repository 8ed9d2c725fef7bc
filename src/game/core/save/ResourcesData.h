#pragma once

#include "game/Prelude.h"
#include "game/core/save/StoredList.h"
#include "game/world/resources/GameResourceType.h"

namespace game {

/// An amount of one kind of resource.
struct ResourceSaveData {
    GameResourceType ResourceType = GameResourceType::Book;
    float Amount = 0;

    void Describe(Fields& fields);
    bool operator==(const ResourceSaveData&) const = default;
};

/// Where one exchanger station stands in its work.
struct ExchangersData {
    int ID = 0;
    int Count = 0;
    int TimesToExchange = 0;
    /// When it was saved: a timestamp.
    std::int64_t TimeSpan = 0;
    int TimeLeft = 0;

    void Describe(Fields& fields);
    bool operator==(const ExchangersData&) const = default;
};

/// What the player carries, and what is being exchanged.
struct ResourcesData {
    /// At most one entry for each kind.
    StoredList<ResourceSaveData> Resources;
    StoredList<game::ExchangersData> ExchangersData;

    /// Sets the total of a kind, without announcing it.
    void SetResource(GameResourceType type, float amount);

    void Describe(Fields& fields);
};

} // namespace game
