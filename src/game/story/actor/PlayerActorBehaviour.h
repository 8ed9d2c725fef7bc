#pragma once

#include "engine/dialogue/DialogueActor.h"
#include "game/Prelude.h"

namespace game {

class IGameFactory;
class ISaveLoadService;

/// Keeps the name that the player chose on the dialogue actor who speaks for them.
class PlayerActorBehaviour final : public Component {
public:
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
        _gameFactory = &gameFactory;
        _saveLoadService = &saveLoadService;
    }

private:
    void OnWake() override;
    void OnLevelBuilt();
    void CopyName(const std::string& name) const;

    Ref<DialogueActor> _dialogueActor;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
