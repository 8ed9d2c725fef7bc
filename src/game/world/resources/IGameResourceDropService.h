#pragma once

#include "game/Prelude.h"
#include "game/world/resources/ResourceDropProperty.h"

namespace game {

/// Turns a drop into items that fly to the player.
class IGameResourceDropService {
public:
    virtual ~IGameResourceDropService() = default;

    /// The kinds that no boost or perk multiplies.
    virtual std::span<const GameResourceType> QuestResourceTypes() const = 0;
    virtual void SpawnItemsInPlayer(const ResourceDropProperty& resourceDropProperty, Vec3 spawnPosition) = 0;

    bool IsQuestResource(GameResourceType type) const { return std::ranges::count(QuestResourceTypes(), type) > 0; }
};

} // namespace game
