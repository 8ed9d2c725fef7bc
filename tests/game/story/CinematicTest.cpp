/*
 * Checks story scenes from the outside: who has control, whether the HUD shows, what the save
 * holds and where the portal leads. The hub tests run the real graph and boot a second time to see
 * what a saved game changes. Another test gives the controller an idle graph and calls its steps
 * directly. The last fixture puts a talking exit and a save trigger in a small station, and walks
 * the player in and out of them to show that each acts once.
 */
#include "game/story/StoryTest.h"
#include "game/story/bubbles/BubbleText.h"
#include "game/story/cinematics/CinematicController.h"
#include "game/story/quests/DialogueToNextLevel.h"
#include "game/story/quests/VidovodSaveTrigger.h"
#include "game/world/entities/HubLevelLoader.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {
namespace {

/// The hub's own graph, with its portal north of the player.
constexpr std::string_view HubHall = R"(
- {name: Hall, template: Tile, with: {id: 0, island: PavedIsland}, TileBehaviour: {openOnStart: true},
   children: [{name: Portal, template: HubPortal, position: [0, 0, 4.5], with: {level: Test}}]}
- {name: Story, GraphOwner: {graph: HubCinematic}, CinematicController: {hubLevelLoader: Portal}}
)";

class Cinematics : public StoryTest {
protected:
    // Both helpers search the scene on each call, so they find the new objects after BootAgain.
    // They dereference the result, so the booted scene must contain one.
    static LevelType PortalLevel() { return Scene::FindFirst<HubLevelLoader>()->TargetLevel(); }
    static CinematicController& Story() { return *Scene::FindFirst<CinematicController>(); }
};

TEST_F(Cinematics, TheHubPointsThePortalOnFromTheLastCompletedLevelAtEveryLoad) {
    // With the hub's scene marked as seen, it does not take control, and the portal can be read
    // straight after booting.
    preparedSave.QuestsData.CinematicOnLevelAreComplete.Add(LevelType::Hub);
    BootStory(std::string(HubHall), LevelType::Hub);
    EXPECT_EQ(PortalLevel(), LevelType::MagicChamber) << "with nothing completed";
    EXPECT_TRUE(Player().HasControl());
    // The chain closes on itself: Village leads back to MagicChamber. Castle appears as a
    // completed level but is not the next level of any row.
    for (const auto [completed, next] : {std::pair{LevelType::Castle, LevelType::MagicChamber},
                                         {LevelType::MagicChamber, LevelType::DarkForest},
                                         {LevelType::DarkForest, LevelType::Sewer},
                                         {LevelType::Sewer, LevelType::Tower},
                                         {LevelType::Tower, LevelType::Bank},
                                         {LevelType::Bank, LevelType::Village},
                                         {LevelType::Village, LevelType::MagicChamber}}) {
        // The portal gets its level while the hub loads, so the save is changed before the boot.
        preparedSave.QuestsData.LastCompleteLevel.SetValue(completed);
        BootAgain(LevelType::Hub);
        EXPECT_EQ(PortalLevel(), next) << EnumName(completed);
    }
}

TEST_F(Cinematics, TheFirstVisitShowsThePortalAndGivesBackControlAndHud) {
    BootStory(std::string(HubHall), LevelType::Hub);
    int completions = 0;
    Story().OnComplete.Subscribe(owner, [&] { ++completions; });
    EXPECT_TRUE(Story().IsInitialize());
    EXPECT_FALSE(Player().HasControl());
    EXPECT_FALSE(IsHudShown());
    const Text& bubble = Find<BubbleText>("Player/Speech").TextOnCharacter();
    EXPECT_TRUE(RunUntil([&] { return bubble.GetText() == "So that's my way on!"; }, 5));
    EXPECT_FALSE(Player().HasControl());
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(RunUntil([] { return Player().HasControl(); }, 5));
    EXPECT_TRUE(IsHudShown());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(WrittenSave().QuestsData.CinematicOnLevelAreComplete.Contains(LevelType::Hub));

    // What the first visit saved becomes the start of the second. It has to be copied before
    // BootAgain, which starts from preparedSave.
    preparedSave = Save();
    BootAgain(LevelType::Hub);
    RunFor(1);
    EXPECT_TRUE(Player().HasControl()) << "seen once is enough";
    EXPECT_TRUE(IsHudShown());
    EXPECT_EQ(PortalLevel(), LevelType::MagicChamber);
}

TEST_F(Cinematics, StepsChangeWhatTheyNameAndALevelIsCompletedOnce) {
    // The graph has a single state with no actions, so whatever changes below comes from the calls
    // in this test. The controller has no hubLevelLoader either, which the last check relies on.
    BootStory(R"(
- {name: Hall, template: Tile, with: {id: 0, island: PavedIsland}, TileBehaviour: {openOnStart: true},
   children: [{name: Shelf, position: [3, 0, 3]}]}
- {name: Next, template: Tile, position: [12, 0, 0], with: {id: 1, island: PavedIsland}}
- {name: Story, GraphOwner: {graph: {states: {Idle: {}}}}, CinematicController: {}}
)");
    CinematicController& story = Story();
    story.SetLevelCinematicComplete();
    // Completing the level again must not add a second entry to the save.
    story.SetLevelCinematicComplete();
    EXPECT_EQ(WrittenSave().QuestsData.CinematicOnLevelAreComplete.Count(), 1);
    EXPECT_TRUE(story.IsCinematicOnLevelComplete());

    story.HideTileObjects({Find("Shelf")});
    story.OpenTile(Find<TileBehaviour>("Next"));
    EXPECT_FALSE(Find("Shelf").IsActive());
    EXPECT_TRUE(Find<TileBehaviour>("Next").IsOpened());
    story.PlayerMovementOff();
    EXPECT_FALSE(Player().HasControl());
    EXPECT_FALSE(IsHudShown());
    // The two waits make 9.8 s and 10.1 s, one on each side of the 10 s after which the shelf
    // returns.
    RunFor(9.8);
    EXPECT_FALSE(Find("Shelf").IsActive());
    RunFor(0.3);
    EXPECT_TRUE(Find("Shelf").IsActive()) << "back after 10 s";
    story.PlayerMovementOn();
    EXPECT_TRUE(Player().HasControl());
    EXPECT_TRUE(IsHudShown());

    Give(GameResourceType::Book, 3);
    // Payment is all or nothing: 5 out of 3 leaves 3, and 2 out of 3 leaves 1.
    story.SpendResource(GameResourceType::Book, 5);
    EXPECT_EQ(Total(GameResourceType::Book), 3) << "what cannot be paid is not taken";
    story.SpendResource(GameResourceType::Book, 2);
    EXPECT_EQ(Total(GameResourceType::Book), 1);

    // Without a loader the step logs an error and the scene goes on.
    story.SetQuestLevel(LevelType::Castle);
    ExpectError("no hubLevelLoader to lead to Castle");
}

/// The station master stands east of the exit.
class LevelExitAfterADialogue : public StoryTest {
protected:
    void SetUp() override {
        // Castle is replaced by an empty level before the station boots, so leaving through the
        // exit loads almost nothing.
        DefineLevel(LevelType::Castle, "[]");
        BootStory(R"(
- {name: Platform, template: Tile, with: {id: 0, island: PavedIsland}, TileBehaviour: {openOnStart: true}}
- {name: Enizor, position: [3, 0, 3], DialogueActor: {name: Enizor}}
- {name: Exit, template: DialogueExit, position: [0, 0, 3], with: {level: Castle, dialogue: EnizorFarewell, speaker: Enizor}}
- {name: Saved, layer: Zone, position: [-3, 0, -3], SphereCollider: {radius: 1, isTrigger: true}, VidovodSaveTrigger: {}}
)",
                  LevelType::TrainStation);
    }
};

TEST_F(LevelExitAfterADialogue, TalksOnceAndLeavesOnce) {
    int builds = 0;
    // Subscribed after SetUp has built the station, so the one build expected at the end is that
    // of Castle.
    Get<IGameFactory>().OnInitialize.Subscribe(owner, [&] { ++builds; });
    PutPlayerAt({0, 0.2f, 3});
    EXPECT_EQ(dialoguesStarted, 1);
    EXPECT_FALSE(Player().HasControl());
    EXPECT_FALSE(IsHudShown());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->actor->Name(), "Enizor");

    PutPlayerAt({0, 0.2f, -3});
    PutPlayerAt({0, 0.2f, 3});
    EXPECT_EQ(dialoguesStarted, 1) << "a running dialogue goes on";
    // The level change can remove the player's node during the loop below, so the reference is
    // tested before every move.
    const Ref<Node> wizard = Player().GetNode();
    AnswerAll();
    // The completed level is already saved here, before Castle has loaded.
    EXPECT_EQ(Save().QuestsData.LastCompleteLevel.Value(), LevelType::TrainStation);
    // In again while the next level loads.
    for (const Vec3& place : {Vec3(0, 0.2f, -3), Vec3(0, 0.2f, 3)}) {
        if (wizard) wizard->SetPosition(place);
        Step(2);
    }
    ASSERT_TRUE(RunUntil([] { return Level() == LevelType::Castle; }));
    WaitUntilReady();
    RunFor(3);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(dialoguesStarted, 1);
    EXPECT_EQ(CountLogged("Level complete event"), 1);
}

TEST_F(LevelExitAfterADialogue, TheSaveTriggerReportsOnceAndGoes) {
    int saved = 0;
    Find<VidovodSaveTrigger>("Saved").OnVidovodSaved.Subscribe(owner, [&] { ++saved; });
    PutPlayerAt({-3, 0.2f, -3});
    // Stepping out and in again would raise the event a second time if the trigger did not switch
    // its own node off.
    PutPlayerAt({0, 0.2f, 0});
    PutPlayerAt({-3, 0.2f, -3});
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(Find("Saved").IsActive());
}

} // namespace
} // namespace game
