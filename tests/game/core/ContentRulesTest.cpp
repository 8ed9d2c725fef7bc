/*
 * Builds small scenes from YAML text, runs the content rules over them and compares the reported
 * faults with the expected ones. One helper turns a list of nodes into a scene and gathers the
 * messages; a second wraps fragments in a level that is otherwise correct, so that a fault can be
 * put down to the fragment. Each test boots the game before it defines a scene. The last one turns
 * the same check on the game's own scenes and shared content, where no fault is accepted.
 */
#include "engine/scene/NodeBuilder.h"
#include "game/core/content/ContentRules.h"
#include "support/GameTest.h"

namespace game {
namespace {

// Scenes are built and checked here but not played: the node tree is dropped when Faults returns,
// and only the messages outlive it.
class ContentRulesTest : public GameTest {
protected:
    /// The faults of a scene made of these nodes.
    std::vector<std::string> Faults(const std::string& nodes) {
        // A new key for each call, so that a scene never meets the definition of an earlier one.
        // The key also turns up in some messages, which is why a test below looks for 'RuleCase
        // without its number.
        const std::string key = fmt::format("RuleCase{}", ++cases);
        Define("scenes", fmt::format("{}:\n{}", key, nodes));
        const std::unique_ptr<Node> scene = NodeBuilder::BuildScene(key);
        std::vector<std::string> faults;
        // The callback notes the fault and returns, so the check goes on and one scene can yield
        // several messages.
        ContentRules::CheckScene(key, *scene, [&](const ContentError& fault) { faults.emplace_back(fault.what()); });
        return faults;
    }

    /// A level whose start tile holds these children; the player starts at `start`.
    std::vector<std::string> LevelFaults(std::string_view children, std::string_view start = "[0, 0.2, -3]",
                                         std::string_view first = "id: 0", std::string_view extra = "",
                                         std::string_view core = "{template: LevelCore}") {
        return Faults(fmt::format(R"(
- {}
- {{template: Player, position: {}}}
- {{name: Start, template: Tile, with: {{{}, island: PavedIsland}}, TileBehaviour: {{openOnStart: true}}, children: [{}]}}
- {{name: North, template: Tile, position: [0, 0, 12], with: {{id: 1, island: PavedIsland}}}}
{})",
                                  core, start, first, children, extra));
    }

    // Counts the scenes built by this fixture, to number their keys.
    int cases = 0;
};

// The fragments below are joined into whole nodes case by case. Some are left open on purpose, and
// the case that uses them has to supply the missing value and closing braces.
TEST_F(ContentRulesTest, EachBrokenRuleIsReportedWithItsPlace) {
    Boot();
    // A wardrobe screen with a single skin, for the case that complains about the number of
    // children in the carousel.
    Define("templates",
           "OneSkinScreen: {template: WardrobeScreen, WardrobePopUp: {wardrobeSkinModels: "
           "[{playerSkinType: Boy, skinIcon: SkinBoyIcon}]}}");
    // Ends before the costs: a case adds the list, then one brace for `with` and one for the node,
    // or further keys between the two.
    const std::string opener =
        "{name: Way, template: Opener, position: [0, 0, 4], with: {id: 101, target: North, costs: ";
    // A source of books on the start tile, which makes a price in books payable. It ends in a
    // comma, so another child must follow.
    const std::string shelf = "{name: Shelf, template: Bookshelf, position: [3, 0, 3], with: {id: 201}}, ";
    // Complete but for TALK, which stands for the z of the zone that starts the story. The nodes
    // refer to each other by name, so a renamed one has to be changed in the event controller too.
    const std::string stair =
        "{name: Stair, template: DreamStair, position: [3, 0, 0]}, {name: Talk, template: StoryZone, position: [3, 0, "
        "TALK]}, {name: Mend, template: StoryZone, position: [3, 0, -3.5]}, {name: Vovazavov, template: "
        "StairDestroyerFigure, position: [3, 2.4, 1.6], DialogueActor: {name: Vovazavov}}, {name: Talker, "
        "DialogueRunner: {}}, {name: Event, "
        "RepairStairEventController: {vovazavovStairDestroyer: Vovazavov, startTriggerZone: Talk, repairTriggerZone: "
        "Mend, stairBehaviour: Stair, dialogueTreeController: Talker, dialogueTree: StairTaunt, dialogueActor: "
        "Vovazavov}}";
    // Ends before the position of the landing. From z = -3 to a landing at z = 3 the glide crosses
    // an exit at z = 0, while z = 30 lies beyond both tiles.
    const std::string jump =
        "{name: Jump, template: TeleportZone, position: [3, 0, -3], with: {target: Landing}}, "
        "{name: Landing, position: ";
    // Works on a copy, so the fragment can be used again. The search minds capitals and therefore
    // passes over the zone's name, Talk, and finds the placeholder.
    const auto stairWithTalkAt = [&](std::string_view z) {
        std::string children = stair;
        return children.replace(children.find("TALK"), 4, z);
    };
    // A node of its own beside the tiles, hence the leading dash: it goes into `extra`, not among
    // the children. The case supplies the states and closes the graph and its owner.
    const std::string cinematic = "- {name: Show, GraphOwner: {graph: {states: ";
    // `children` goes inside the start tile and `extra` beside the tiles; a case that gives no
    // `extra` leaves it empty. `fault` is only part of the message, enough to name the rule and
    // the nodes concerned.
    struct Case {
        std::string children;
        std::string fault;
        std::string extra;
    };
    // A case may break one rule only, as a second fault fails the comparison below. Figures in a
    // message can be followed back to its nodes: a health of 5 against the shelf's 6 parts, one
    // faculty button where 4 are wanted, or a tile opened after 3 s while the glide takes 3.8 s.
    // The local name hides the fixture's counter, which Faults goes on using.
    const Case cases[] = {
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
        {shelf + opener +
             "[{gameResourceType: Book, targetCount: 2}]}, overrides: {Zone: {VisiblePlayerTriggerZone: "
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
        // A way that costs what nothing on the open tiles gives; the potions behind it do not count.
        {shelf + opener + "[{gameResourceType: Potion, targetCount: 2}]}}",
         "the opener 'Start/Way' asks for Potion, which cannot be had again before it opens",
         "- {name: East, template: Tile, position: [12, 0, 0], with: {id: 2, island: PavedIsland}, children: "
         "[{template: "
         "Exchanger, position: [-3.5, 0, 3], with: {id: 77, pays: Book, paysModel: BookItem, gives: Potion, "
         "givesModel: PotionItem}}]}"},
        // Beyond a jump with no way back, the books left behind do not count.
        {shelf + "{name: Jump, template: TeleportZone, position: [3, 0, -3], with: {target: East/Landing}, overrides: "
                 "{Zone: {PlayerTeleport: {openTile: true, tileBehaviour: East}}}}",
         "the opener 'East/Onward' asks for Book, which cannot be had again before it opens",
         "- {name: East, template: Tile, position: [12, 0, 0], with: {id: 2, island: PavedIsland}, children: [{name: "
         "Landing, position: [-2, 0, -2]}, {name: Onward, template: Opener, position: [0, 0, 4], with: {id: 102, "
         "target: North, costs: [{gameResourceType: Book, targetCount: 2}]}}]}"},
        {"{name: Fog, position: [3, 0, 3], FogBehaviour: {fogParticle: Mist, blockMoveCollider: Wall, "
         "playerTriggerZone: Seen}, children: [{name: Mist, ParticleEffect: {}}, {name: Wall, BoxCollider: {}}, "
         "{name: Seen, template: VisibleZone}]}",
         "the story event 'Start/Fog' waits in 'Start/Fog/Seen', which must be an invisible zone"},
        {stairWithTalkAt("0.5"), "the stair zone 'Start/Talk' does not lie at the foot of 'Start/Stair'"},
        {"{name: Boss, template: EnemySpawner, position: [3, 0, 3], with: {id: 320, enemy: DreamBoss}}",
         "the spawner 'Start/Boss' of the story must neither respawn nor count as a boss",
         "- {name: Fight, BossFightBehaviour: {vovazavovBossBehaviour: Boss/Figure}}"},
        {"{name: Go, template: CartStation, position: [3, 0, -4], with: {target: Stop, tile: North}}, {name: Stop, "
         "template: CartStation, position: [-3, 0, -4], with: {target: End, tile: North}}, {name: End, template: "
         "CartDestination, position: [-4, 0, -4]}",
         "the destination cart 'Start/Stop' must have no seat"},
        {"{name: Go, template: CartStation, position: [3, 0, -4], with: {target: Stop, tile: North}, CartTeleporter: "
         "{_delayToOpenTile: 3}}, {name: Stop, template: CartDestination, position: [-3, 0, -4]}",
         "the cart 'Start/Stop' rolls in after 3 s, before the player's glide of 3.8 s has landed"},
        {jump + "[3, 0, 3]}, {name: Exit, template: LevelExit, position: [3, 0, 0], with: {level: Test}}",
         "the glide of 'Start/Jump/Zone' passes through the exit 'Start/Exit'"},
        {jump + "[0, 0, 30]}", "the target of the teleport 'Start/Jump/Zone' stands over no ground"},
        {"", "'Lamp' on the tile 'East' must be authored active",
         "- {name: East, template: Tile, position: [12, 0, 0], with: {id: 2, island: PavedIsland}, children: [{name: "
         "Lamp, template: Decor, active: false, with: {model: Rubble}}]}"},
        {"", "a layout of 'Perks' with 2 cards has no free card",
         "- {name: Perks, template: LevelUpScreen, LevelUpUI: {perks2Way: [RewardedPerk, RewardedPerk]}}"},
        {"", "the graph of 'Show' ends in 'Start' with control off, the HUD hidden",
         cinematic + "{Start: {do: [PlayerMovementOff, {wait: 1}]}}}}, CinematicController: {}}"},
        {"", "the graph of 'Show' ends in 'Told' with the HUD hidden",
         cinematic + "{Start: {do: HideUI, next: [{to: Told}]}, Told: {do: {wait: 1}}}}}, CinematicController: {}}"},
        // At the hub, a load with nothing completed finds no way on: the graph waits for good, the portal unset.
        {"{name: Portal, template: HubPortal, position: [3, 0, 3], with: {level: MagicChamber}}",
         "the graph of 'Show' ends in 'Start' with the portal unset",
         cinematic + "{Start: {next: {to: Set, when: {LastCompletedLevel: Castle}}}, Set: {do: {SetQuestLevel: "
                     "DarkForest}}}}}, CinematicController: {hubLevelLoader: Portal}}"},
        {"{template: Wardrobe, position: [3, 0, 3], WardrobeBehaviour: {wardrobePopUpTemplate: OneSkinScreen}}",
         "the wardrobe's carousel has 3 children, not 11"},
        {"{name: Robes, template: Wardrobe, position: [0, 0, 2.5]}",
         "the respawn point of 'Start' lies in the station 'Start/Robes'"},
    };
    // The bare level has to be free of faults, or a message in the cases below could come from the
    // frame and not from the fragment.
    EXPECT_THAT(LevelFaults(""), testing::IsEmpty());
    // What a book exchanger gives on the open tiles can be asked for; so can a stair's zones before its foot.
    EXPECT_THAT(LevelFaults(shelf +
                            "{template: Exchanger, position: [-3.5, 0, 3], with: {id: 77, pays: Book, "
                            "paysModel: BookItem, gives: Potion, givesModel: PotionItem}}, " +
                            opener + "[{gameResourceType: Potion, targetCount: 2}]}}"),
                testing::IsEmpty());
    // The same stair is reported with the zone at 0.5, so only the distance along z decides.
    EXPECT_THAT(LevelFaults(stairWithTalkAt("-6")), testing::IsEmpty());
    EXPECT_THAT(LevelFaults("", "[0, 0.2, 40]"),
                testing::ElementsAre(testing::HasSubstr("test.yaml:4: the player's start stands over no ground")));
    // Only the last parameter matters here; the others repeat their defaults to reach it.
    EXPECT_THAT(LevelFaults("", "[0, 0.2, -3]", "id: 0", "",
                            "{template: LevelCore, overrides: {HudRoot: {children: [{name: Bubble, template: "
                            "SpeechBubble}]}}}"),
                testing::ElementsAre(
                    testing::HasSubstr("the speech bubble 'LevelCore/Hud/HudRoot/Bubble' lies in the HUD root")));
    EXPECT_THAT(LevelFaults("", "[0, 0.2, -3], overrides: {Wand: {BoxCollider: {size: 0.2}}}"),
                testing::ElementsAre(testing::HasSubstr("test.yaml:4: the wand 'Player/")));
    EXPECT_THAT(LevelFaults("", "[0, 0.2, -3]", "id: 0", "",
                            "{name: Hud, MenuUI: {uiHolder: Root, middle: Root}, children: [{name: Root}]}"),
                testing::ElementsAre(testing::HasSubstr("test.yaml:3: the HUD of 'RuleCase")));
    // The start and the tile's id repeat the defaults so that `extra` can be passed.
    for (const auto& [children, fault, extra] : cases) {
        const std::vector<std::string> faults = LevelFaults(children, "[0, 0.2, -3]", "id: 0", extra);
        // Exactly one message, which must carry both a place in the file and the expected text.
        // The fragments are printed on failure, as the loop alone would not tell which case it
        // was.
        EXPECT_THAT(faults,
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("test.yaml:"), testing::HasSubstr(fault))))
            << children << extra;
    }
}

TEST_F(ContentRulesTest, ALevelStartsOnTileZeroWithOnePlayerAndOneHud) {
    Boot();
    // The tile is still open at the start and only its id differs, so nothing else is reported.
    EXPECT_THAT(LevelFaults("", "[0, 0.2, -3]", "id: 5"),
                testing::ElementsAre(testing::HasSubstr("test.yaml:5: the level has no tile 0")));
    // Built without the frame, to break three rules at once: two players, no level core and thus
    // no HUD, and a tile 0 that lacks `openOnStart`. The order of the messages is left open.
    EXPECT_THAT(Faults("- {template: Player}\n- {template: Player}\n"
                       "- {name: Start, template: Tile, with: {id: 0, island: PavedIsland}}"),
                testing::UnorderedElementsAre(testing::HasSubstr("tile 0 'Start' is not the start"),
                                              testing::HasSubstr("holds 2 players, not one"),
                                              testing::HasSubstr("holds 0 HUDs, not one")));
}

TEST_F(ContentRulesTest, TheStartupSceneKeepsItsServicesAcrossLoads) {
    Boot();
    const std::string installer = "- {name: Installer, StartupInstaller: {}}\n";
    // The loading screen is marked and gives no fault. The one unmarked Advertising node gives
    // three, one for each service it brings along.
    EXPECT_THAT(Faults(installer + "- {template: LoadingScreen, survives: true}\n- {template: Advertising}"),
                testing::ElementsAre(testing::HasSubstr("the ad controller must be marked to survive"),
                                     testing::HasSubstr("the review helper must be marked to survive"),
                                     testing::HasSubstr("the crash-reporting initialiser must be marked to survive")));
    // With the mark in place those three are gone, and what remains is the missing loading screen.
    EXPECT_THAT(Faults(installer + "- {template: Advertising, survives: true}"),
                testing::ElementsAre(testing::HasSubstr("lacks the loading screen")));
}

TEST_F(ContentRulesTest, TheGamesOwnContentKeepsEveryRule) {
    Boot();
    std::vector<std::string> faults;
    // Shared by all the checks below, so that a failure lists the faults of the whole content
    // together.
    const auto keep = [&](const ContentError& fault) { faults.emplace_back(fault.what()); };
    // Each scene is a temporary that lives until its check has returned, so just one is held at a
    // time.
    for (const std::string_view name : {"Startup_Scene", "Test_Scene", "TrainStation_Scene", "Castle_Scene"})
        ContentRules::CheckScene(name, *NodeBuilder::BuildScene(std::string(name)), keep);
    // Takes no scene: this covers content that does not belong to a single one.
    ContentRules::CheckShared(keep);
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
} // namespace game
