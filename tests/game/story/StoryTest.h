#pragma once

#include "engine/dialogue/DialogueEvents.h"
#include "game/core/application/AssetKeys.h"
#include "game/core/foundation/MenuUI.h"
#include "support/PlayTest.h"

namespace game {

/// A level of story pieces, with someone who answers every dialogue that asks.
class StoryTest : public PlayTest {
protected:
    /// Boots a level of these nodes, whose HUD shows the quest of the node `Quest`, if any.
    void BootStory(const std::string& nodes, LevelType level = LevelType::Test) {
        Define(Scene::Folder, fmt::format(R"({}:
- {{template: LevelCore, overrides: {{QuestPanel: {{QuestsController: {{baseQuest: {}}}}}}}}}
- {{template: Player, position: [0, 0.2, 0]}}
{})",
                                          AssetKeys::SceneKeys::LevelTypeToAssetKey(level).value(),
                                          nodes.find("name: Quest,") != std::string::npos ? "Quest" : "~", nodes));
        Listen();
        Boot(level);
    }

    /// Runs again from the prepared save, in the same level.
    void BootAgain(LevelType level = LevelType::Test) {
        Restart();
        Listen();
        Boot(level);
    }

    /// Before the game starts, so that nothing is missed.
    void Listen() {
        dialoguesStarted = 0;
        line.reset();
        choice.reset();
        DialogueEvents::OnDialogueStarted().Subscribe(owner, [this](const DialogueTree&) { ++dialoguesStarted; });
        DialogueEvents::OnSubtitlesRequest().Subscribe(owner,
                                                       [this](const SubtitlesRequest& request) { line = request; });
        DialogueEvents::OnMultipleChoiceRequest().Subscribe(
            owner, [this](const MultipleChoiceRequest& request) { choice = request; });
    }

    /// Says yes to every line and takes the first answer, until the dialogue stops asking.
    void AnswerAll() {
        for (int guard = 0; guard < 100 && (line || choice); ++guard) {
            if (auto request = std::exchange(line, std::nullopt)) request->Continue();
            if (auto request = std::exchange(choice, std::nullopt)) request->SelectOption(0);
            Step();
        }
    }

    static LevelType Level() { return Get<IGameFactory>().GameController().CurrentLevel(); }
    static bool IsHudShown() { return MenuUI::Instance()->UIHolder().IsActive(); }

    int dialoguesStarted = 0;
    std::optional<SubtitlesRequest> line;
    std::optional<MultipleChoiceRequest> choice;
};

} // namespace game
