/*
 * Once the game factory is initialized, settles whether a hub character's node is active, from a
 * single-use record made with its IdProperty.
 */
#include "game/progression/faculties/HubNpcUnlocker.h"

#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/world/entities/SingleUseRecord.h"

namespace game {

void HubNpcUnlocker::Describe(Fields& fields) {
    fields.Required("levelToUnlock", levelToUnlock);
    fields.Check(GetComponent<IdProperty>() != nullptr, "a hub character needs an IdProperty on its node");
}

void HubNpcUnlocker::Construct(ISaveLoadService& saveLoadService, IGameFactory& gameFactory) {
    _saveLoadService = &saveLoadService;
    _gameFactory = &gameFactory;
}

void HubNpcUnlocker::OnFirstFrame() {
    _gameFactory->WhenInitialized(*this, &HubNpcUnlocker::SetUp);
}

void HubNpcUnlocker::SetUp() {
    const SingleUseRecord arrival(_gameFactory->CurrentLevelData(), RequireComponent<IdProperty>());
    // The comparison holds only while this level is the last one completed, so the record carries
    // the answer to later visits. Marking comes before the reading below, so the character shows
    // on the first return too.
    if (_saveLoadService->Data().QuestsData.LastCompleteLevel.Value() == levelToUnlock)
        arrival.MarkUsed(*_saveLoadService);
    GetNode().SetActive(arrival.IsUsed());
}

REGISTER_COMPONENT(HubNpcUnlocker);

} // namespace game
