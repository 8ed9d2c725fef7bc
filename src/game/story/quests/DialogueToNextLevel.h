#pragma once

#include "engine/dialogue/DialogueRunner.h"
#include "game/Prelude.h"
#include "game/core/level/LevelType.h"

namespace game {

class ApplicationStateMachine;
class IAnalyticsService;
class IGameFactory;
class ISaveLoadService;

/// A level's exit through a talk: the player who walks into its trigger hears the dialogue, and then the level counts
/// as completed and the next one loads. It leads there only once.
class DialogueToNextLevel final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ApplicationStateMachine& applicationStateMachine,
                   ISaveLoadService& saveLoadService, IAnalyticsService& analyticsService);

    LevelType TargetLevel() const { return levelType; }

private:
    void OnFirstFrame() override;
    void OnTriggerEntered(Collider& other) override;
    void OnTriggerExited(Collider& other) override;
    void Leave();

    LevelType levelType = LevelType::Test;
    Ref<DialogueRunner> _dialogueTree;
    Ref<DialogueActor> _wizard;
    Asset<DialogueTree> _dialogue;
    Ref<Node> _enizor;
    bool _triggred = false;
    /// From the start of the dialogue on: a second entry must not load the next level twice.
    bool _isRunning = false;
    IGameFactory* _gameFactory = nullptr;
    ApplicationStateMachine* _applicationStateMachine = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
};

} // namespace game
