#include "engine/scene/NodeBuilder.h"
#include "game/core/content/ContentRules.h"
#include "support/GameTest.h"

namespace game {
namespace {

class ContentRulesTest : public GameTest {
protected:
    /// The faults of a scene made of these nodes.
    std::vector<std::string> Faults(const std::string& nodes) {
        const std::string key = fmt::format("RuleCase{}", ++cases);
        Define("scenes", fmt::format("{}:\n{}", key, nodes));
        const std::unique_ptr<Node> scene = NodeBuilder::BuildScene(key);
        std::vector<std::string> faults;
        ContentRules::CheckScene(key, *scene, [&](const ContentError& fault) { faults.emplace_back(fault.what()); });
        return faults;
    }

    /// A level whose start tile holds these children; the player starts at `start`.
    std::vector<std::string> LevelFaults(std::string_view children, std::string_view start = "[0, 0.2, -3]",
                                         std::string_view first = "id: 0", std::string_view extra = "") {
        return Faults(fmt::format(R"(
- {{template: LevelCore}}
- {{template: Player, position: {}}}
- {{name: Start, template: Tile, with: {{{}, island: PavedIsland}}, TileBehaviour: {{openOnStart: true}}, children: [{}]}}
- {{name: North, template: Tile, position: [0, 0, 12], with: {{id: 1, island: PavedIsland}}}}
{})",
                                  start, first, children, extra));
    }

    int cases = 0;
};

TEST_F(ContentRulesTest, EachBrokenRuleIsReportedWithItsPlace) {
    Boot();
    const std::string opener =
        "{name: Way, template: Opener, position: [0, 0, 4], with: {id: 101, target: North, costs: ";
    const std::pair<std::string, std::string> cases[] = {
        {"{name: Shelf, template: Bookshelf, position: [3, 0, 3], with: {id: 1}}",
         "the id 1 of 'North' is taken by 'Start/Shelf'"},
        {"{template: LevelExit, position: [0, 0, -3], with: {level: Test}}", "the player's start lies in the exit"},
        {"{template: Exchanger, position: [0, 0, 2.5], with: {id: 77, pays: Book, paysModel: BookItem, gives: Bean, "
         "givesModel: BeanItem}}",
         "the respawn point of 'Start' lies in the station"},
        {"{name: A, template: RewardPedestal, position: [3, 0, 3], with: {id: 401, kind: Book, model: BookItem, count: "
         "5}},"
         "{name: B, template: RewardPedestal, position: [3, 0, 0], with: {id: 402, kind: Book, model: BookItem, count: "
         "5}}",
         "the zone of pedestal 'Start/B' overlaps that of 'Start/A'"},
        {opener + "[{gameResourceType: Book, targetCount: 2}]}, overrides: {Zone: {VisiblePlayerTriggerZone: "
                  "{triggerType: Single}}}}",
         "the opener 'Start/Way' needs a visible, endless zone"},
        {"{name: Once, template: VisibleZone, position: [3, 0, 3], VisiblePlayerTriggerZone: {triggerType: Single}}",
         "the one-time zone 'Start/Once' must be invisible"},
        {"{name: Shelf, template: Bookshelf, position: [3, 0, 3], with: {id: 201}, GameResourceSourceBehaviour: "
         "{_health: 5}}",
         "the source 'Start/Shelf' has 6 parts to lose for a health of 5"},
        {"{name: Quiz, template: FinalQuiz, position: [0, 0, 4], overrides: {Chooser: {FacultyChooseUI: "
         "{_facultyChooseButtons: "
         "[{Button: ChooseDragon, facultyType: Dragon}]}}}}",
         "'Start/Quiz/Chooser' has 1 faculties to choose, not 4"},
        {"{name: Guard, DialogueActor: {name: Gus}}, {name: Farewell, template: DialogueExit, position: [0, 0, -3], "
         "with: {level: Castle, dialogue: EnizorFarewell, speaker: Guard}}",
         "the player's start lies in the exit 'Start/Farewell'"},
        {"{name: Quiz, template: FinalQuiz, position: [0, 0, -4.5]}",
         "the player's start lies in the story zone 'Start/Quiz'"},
    };
    EXPECT_THAT(LevelFaults(""), testing::IsEmpty());
    for (const auto& [children, fault] : cases) {
        const std::vector<std::string> faults = LevelFaults(children);
        EXPECT_THAT(faults,
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("test.yaml:"), testing::HasSubstr(fault))))
            << children;
    }
}

TEST_F(ContentRulesTest, ALevelStartsOnTileZeroWithOnePlayerAndOneHud) {
    Boot();
    EXPECT_THAT(LevelFaults("", "[0, 0.2, -3]", "id: 5"),
                testing::ElementsAre(testing::HasSubstr("test.yaml:5: the level has no tile 0")));
    EXPECT_THAT(Faults("- {template: Player}\n- {template: Player}\n"
                       "- {name: Start, template: Tile, with: {id: 0, island: PavedIsland}}"),
                testing::UnorderedElementsAre(testing::HasSubstr("tile 0 'Start' is not the start"),
                                              testing::HasSubstr("holds 2 players, not one"),
                                              testing::HasSubstr("holds 0 HUDs, not one")));
}

TEST_F(ContentRulesTest, TheStartupSceneKeepsItsServicesAcrossLoads) {
    Boot();
    const std::string installer = "- {name: Installer, StartupInstaller: {}}\n";
    EXPECT_THAT(Faults(installer + "- {template: LoadingScreen, survives: true}\n- {template: Advertising}"),
                testing::ElementsAre(testing::HasSubstr("the ad controller must be marked to survive"),
                                     testing::HasSubstr("the review helper must be marked to survive"),
                                     testing::HasSubstr("the crash-reporting initialiser must be marked to survive")));
    EXPECT_THAT(Faults(installer + "- {template: Advertising, survives: true}"),
                testing::ElementsAre(testing::HasSubstr("lacks the loading screen")));
}

TEST_F(ContentRulesTest, TheGamesOwnContentKeepsEveryRule) {
    Boot();
    std::vector<std::string> faults;
    const auto keep = [&](const ContentError& fault) { faults.emplace_back(fault.what()); };
    for (const std::string_view name : {"Startup_Scene", "Test_Scene", "TrainStation_Scene", "Castle_Scene"})
        ContentRules::CheckScene(name, *NodeBuilder::BuildScene(std::string(name)), keep);
    ContentRules::CheckShared(keep);
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
} // namespace game
