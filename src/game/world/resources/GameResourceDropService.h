#pragma once

#include "game/Prelude.h"
#include "game/world/resources/IGameResourceDropService.h"

namespace game {

class IGameFactory;
class IGamePoolService;

/// Hands pooled items to the player's whirl. Each level has its own.
class GameResourceDropService final : public IGameResourceDropService {
public:
    GameResourceDropService(IGameFactory& gameFactory, IGamePoolService& gamePoolService)
        : _gameFactory(&gameFactory), _gamePoolService(&gamePoolService) {}

    std::span<const GameResourceType> QuestResourceTypes() const override;
    void SpawnItemsInPlayer(const ResourceDropProperty& resourceDropProperty, Vec3 spawnPosition) override;

private:
    IGameFactory* _gameFactory;
    IGamePoolService* _gamePoolService;
};

} // namespace game
