#pragma once

#include "engine/dialogue/DialogueActor.h"
#include "game/Prelude.h"
#include "game/player/skins/PlayerSkinType.h"

namespace game {

class IGameFactory;
class ISaveLoadService;

/// Keeps the name that the player chose, and the face of the character they play, on the dialogue actor who speaks
/// for them. The girl's face goes with the girl and the witch; every other skin shows the boy's.
class PlayerActorBehaviour final : public Component {
public:
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
        _gameFactory = &gameFactory;
        _saveLoadService = &saveLoadService;
    }
    void Describe(Fields& fields) override;

private:
    void OnWake() override;
    void OnLevelBuilt();
    void CopyName(const std::string& name) const;
    void CopyPortrait(PlayerSkinType skin) const;

    Asset<Sprite> boyPortrait;
    Asset<Sprite> girlPortrait;
    Ref<DialogueActor> _dialogueActor;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
