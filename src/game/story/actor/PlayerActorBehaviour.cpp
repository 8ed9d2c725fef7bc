#include "game/story/actor/PlayerActorBehaviour.h"

#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"

namespace game {

void PlayerActorBehaviour::OnWake() {
    _gameFactory->WhenInitialized(*this, &PlayerActorBehaviour::OnLevelBuilt);
    _saveLoadService->Data().PlayerData.Name.OnValueChanged.Subscribe(
        *this, [this](const std::string& name) { CopyName(name); });
}

void PlayerActorBehaviour::OnLevelBuilt() {
    _dialogueActor = RequireComponent<DialogueActor>();
    CopyName(_saveLoadService->Data().PlayerData.Name.Value());
}

void PlayerActorBehaviour::CopyName(const std::string& name) const {
    if (_dialogueActor) _dialogueActor->SetName(name);
}

REGISTER_COMPONENT(PlayerActorBehaviour);

} // namespace game
