#pragma once

#include "engine/dialogue/DialogueRunner.h"
#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"

namespace game {

class ChatBubbleController;
class IGameFactory;
class ISaveLoadService;
class QuestsController;
class TileHintBehaviour;

/// On the first visit a wizard stops the player and tells them what the level is about. Afterwards, and at every later
/// load, the quest panel and the arrow trail open.
class PlayerMainGoalDialogue final : public Component {
public:
    static constexpr std::string_view ClosingLine = "I need to find the key!";

    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
        _gameFactory = &gameFactory;
        _saveLoadService = &saveLoadService;
    }

private:
    void OnFirstFrame() override;
    void Begin();
    Task<> Stage();
    Task<> Finish();
    Task<> GiveBackWhenFree();
    void ShowTrail() const;

    Ref<DialogueActor> _wizard;
    Ref<Node> _wizardMesh;
    Asset<DialogueTree> _dialogue;
    Ref<DialogueRunner> _dialogueTreeController;
    Ref<Node> _cameraTarget;
    Ref<ChatBubbleController> _playerChatBubbleController;
    std::vector<Ref<ParticleEffect>> _despawnParticles;
    Ref<QuestsController> questsController;
    Ref<TileHintBehaviour> tileHintBehaviour;
    bool _isStarted = false;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
