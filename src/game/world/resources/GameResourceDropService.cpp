#include "game/world/resources/GameResourceDropService.h"

#include "game/core/level/IGameFactory.h"
#include "game/core/pools/IGamePoolService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/world/resources/AbsorbingGameResource.h"

namespace game {

std::span<const GameResourceType> GameResourceDropService::QuestResourceTypes() const {
    static constexpr std::array Types{GameResourceType::Key};
    return Types;
}

void GameResourceDropService::SpawnItemsInPlayer(const ResourceDropProperty& resourceDropProperty, Vec3 spawnPosition) {
    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    for (int i = 0; i < resourceDropProperty.DropCount(); ++i) {
        AbsorbingGameResource& item =
            _gamePoolService->GetAbsorbingGameResource(resourceDropProperty.GameResourceType());
        item.GetNode().SetPosition(spawnPosition);
        player.PickUpResource(item, resourceDropProperty.AdDrop(), true);
    }
}

} // namespace game
