/*
 * Turns a drop into pooled items and hands them to the player one by one, after deciding whether
 * the boost doubles their number.
 */
#include "game/world/resources/GameResourceDropService.h"

#include "game/core/level/IGameFactory.h"
#include "game/core/pools/IGamePoolService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/world/potion/LuckyPotionController.h"
#include "game/world/resources/AbsorbingGameResource.h"

namespace game {

std::span<const GameResourceType> GameResourceDropService::QuestResourceTypes() const {
    // Static, because the returned span only points at the array and must outlive the call.
    static constexpr std::array Types{GameResourceType::Key};
    return Types;
}

void GameResourceDropService::SpawnItemsInPlayer(const ResourceDropProperty& resourceDropProperty, Vec3 spawnPosition) {
    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    // With the boost on, 3 books become 6, while 3 keys or 3 items from an advertisement stay 3.
    const bool isLucky = LuckyPotionController::IsBoostRunning() && !resourceDropProperty.AdDrop() &&
                         !IsQuestResource(resourceDropProperty.GameResourceType());
    const int count = resourceDropProperty.DropCount() * (isLucky ? 2 : 1);
    for (int i = 0; i < count; ++i) {
        AbsorbingGameResource& item =
            _gamePoolService->GetAbsorbingGameResource(resourceDropProperty.GameResourceType());
        // Placed before the pick-up, since a flight starts from where the node is.
        item.GetNode().SetPosition(spawnPosition);
        player.PickUpResource(item, resourceDropProperty.AdDrop(), true);
    }
}

} // namespace game
