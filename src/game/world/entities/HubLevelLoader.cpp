/*
 * Sends the player from the hub to the configured level. The zone's first entry calls Leave, which
 * plays the cue and switches the application state, with no delay between them.
 */
#include "game/world/entities/HubLevelLoader.h"

#include "game/core/application/ApplicationStateMachine.h"

namespace game {

void HubLevelLoader::Describe(Fields& fields) {
    fields.Required("playerTriggerZone", playerTriggerZone);
    fields.Required("_levelType", _levelType);
    fields.Optional("_enterCue", _enterCue);
}

void HubLevelLoader::OnFirstFrame() {
    // The subscription lasts for one entry, so a player who touches the zone again cannot start a
    // second load.
    playerTriggerZone->OnEnter.SubscribeOnce(*this, &HubLevelLoader::Leave);
}

void HubLevelLoader::Leave() {
    _enterCue.Play();
    _applicationStateMachine->Enter<GameState>(_levelType, LoadingScreenType::Default);
}

REGISTER_COMPONENT(HubLevelLoader);

} // namespace game
