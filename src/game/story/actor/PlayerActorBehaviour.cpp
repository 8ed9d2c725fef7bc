/*
 * Copies the player's saved name and skin onto a dialogue actor, once when the level has been
 * built and again at each change. `Construct` has to run before `OnWake`, which uses both services
 * at once.
 */
#include "game/story/actor/PlayerActorBehaviour.h"

#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"

namespace game {

void PlayerActorBehaviour::Describe(Fields& fields) {
    fields.Optional("boyPortrait", boyPortrait);
    fields.Optional("girlPortrait", girlPortrait);
}

void PlayerActorBehaviour::OnWake() {
    _gameFactory->WhenInitialized(*this, &PlayerActorBehaviour::OnLevelBuilt);
    PlayerData& player = _saveLoadService->Data().PlayerData;
    // These subscriptions exist before the dialogue actor is known. A change that comes too early
    // is dropped by the null checks in the copy methods, and `OnLevelBuilt` then reads the current
    // values.
    player.Name.OnValueChanged.Subscribe(*this, [this](const std::string& name) { CopyName(name); });
    player.CurrentSkinType.OnValueChanged.Subscribe(*this, [this](PlayerSkinType skin) { CopyPortrait(skin); });
}

void PlayerActorBehaviour::OnLevelBuilt() {
    _dialogueActor = RequireComponent<DialogueActor>();
    const PlayerData& player = _saveLoadService->Data().PlayerData;
    CopyName(player.Name.Value());
    CopyPortrait(player.CurrentSkinType.Value());
}

void PlayerActorBehaviour::CopyName(const std::string& name) const {
    if (_dialogueActor) _dialogueActor->SetName(name);
}

void PlayerActorBehaviour::CopyPortrait(PlayerSkinType skin) const {
    // A skin added to the enum shows the boy's portrait until it is named here.
    const bool girl = skin == PlayerSkinType::Girl || skin == PlayerSkinType::Witch;
    if (_dialogueActor) _dialogueActor->SetPortrait(girl ? girlPortrait : boyPortrait);
}

REGISTER_COMPONENT(PlayerActorBehaviour);

} // namespace game
