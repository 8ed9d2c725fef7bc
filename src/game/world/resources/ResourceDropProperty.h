#pragma once

#include "game/Prelude.h"
#include "game/world/resources/GameResourceType.h"

namespace game {

/// So many items of one kind, to be dropped.
class ResourceDropProperty {
public:
    ResourceDropProperty() = default;
    ResourceDropProperty(game::GameResourceType type, int count, bool isAdDrop = false)
        : gameResourceType(type), adDrop(isAdDrop), dropCount(count) {}

    void Describe(Fields& fields) {
        fields.Optional("gameResourceType", gameResourceType);
        fields.Optional("adDrop", adDrop);
        fields.Optional("dropCount", dropCount);
    }

    game::GameResourceType GameResourceType() const { return gameResourceType; }
    /// An advertisement's reward, which the lucky potion does not double.
    bool AdDrop() const { return adDrop; }
    int DropCount() const { return dropCount; }

private:
    game::GameResourceType gameResourceType = GameResourceType::Book;
    bool adDrop = false;
    int dropCount = 1;
};

} // namespace game
