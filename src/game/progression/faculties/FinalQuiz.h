#pragma once

#include "engine/dialogue/DialogueRunner.h"
#include "game/Prelude.h"
#include "game/progression/faculties/FacultyType.h"

namespace game {

class ApplicationStateMachine;
class IAnalyticsService;
class IGameFactory;
class ISaveLoadService;

/// The zone at the end of the story level in which the hat questions the player, who then picks a faculty.
class FinalQuiz final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, ApplicationStateMachine& applicationStateMachine,
                   IGameFactory& gameFactory, IAnalyticsService& analyticsService);

    /// Joins the faculty, completes the level and leaves for the hub.
    void FacultySelected(FacultyType id);

    /// The dialogue has ended, in whatever way.
    Event<> OnQuizComplete;

private:
    void OnTriggerEntered(Collider& other) override;

    Asset<DialogueTree> _finalDialogue;
    Ref<DialogueActor> _hat;
    Ref<DialogueRunner> _dialogueTreeController;
    /// What the camera watches during the quiz; the quiz's own node unless content gives another.
    Ref<Node> cameraTarget;

    bool _triggered = false;

    ISaveLoadService* _saveLoadService = nullptr;
    ApplicationStateMachine* _applicationStateMachine = nullptr;
    IGameFactory* _gameFactory = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
};

} // namespace game
