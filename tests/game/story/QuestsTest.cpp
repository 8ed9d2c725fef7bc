/*
 * Drives the main goal story from the warden's dialogue through the quest card, the arrow trail
 * and the camera flight to the quest's completion. Each test boots the same gate level; whether
 * the dialogue plays depends on the completion flag in the prepared save, which therefore has to
 * be set before booting. Dialogue lines arrive through the fixture's event subscriptions and are
 * answered there, so the tests only advance time, move the player and read the results.
 */
#include "game/player/camera/CameraController.h"
#include "game/story/StoryTest.h"
#include "game/story/bubbles/BubbleText.h"
#include "game/story/quests/BaseQuest.h"
#include "game/story/quests/PlayerMainGoalDialogue.h"
#include "game/story/quests/QuestsController.h"
#include "game/world/hints/PointingArrow.h"

namespace game {
namespace {

/// Warden Mossby stands north of the player, before the hall of the quest.
constexpr std::string_view CastleGate = R"(
- {template: Navigation}
- {name: Gate, template: Tile, with: {id: 0, island: GardenIsland, fenceNorth: false}, TileBehaviour: {openOnStart: true}}
- {name: HallTile, template: Tile, position: [0, 0, 12], with: {id: 1, island: PavedIsland, fenceSouth: false}}
- {name: Door, position: [0, 0, 4.5]}
- {name: Trail, PathHintBehaviour: {arrowTemplate: TrailArrow}, TileHintBehaviour: {pathHintBehaviour: ., targetTile: HallTile, target: Door}}
- {name: Hall, template: MainHallTrigger, position: [-3, 0, -3]}
- {name: Quest, MainHallQuest: {startManual: true, questText: "Find the key to the main hall.", lookAtTransform: View, trigger: Hall}}
- {name: View, position: [0, 0.2, 25]}
- {name: Mossby, template: GoalWizard, position: [2, 0, 3], rotation: [0, 200, 0], with: {dialogue: MossbyWelcome, trail: Trail}}
)";

class Quests : public StoryTest {
protected:
    // The node text contains `name: Quest,`, which BootStory searches for to hand the quest to the
    // HUD's panel. Renaming that node would leave the panel without a quest.
    void BootGate() { BootStory(std::string(CastleGate)); }

    static Node& Card() { return *Scene::FindFirst<QuestsController>()->GetNode().Find("Card"); }
    static bool IsCardShown() { return Card().IsLive(); }
    int Arrows() const {
        int shown = 0;
        // Adds 0 or 1 per arrow; each child of Trail has to carry a PointingArrow.
        for (Node* arrow : Find("Trail").Children()) shown += arrow->RequireComponent<PointingArrow>().IsActive();
        return shown;
    }
    static Node& Rig() { return Get<IGameFactory>().GameController().CameraController().GetNode(); }
};

TEST_F(Quests, TheGoalDialogueStagesTheWardenThenOpensTheQuestAndGivesEverythingBack) {
    BootGate();
    EXPECT_FALSE(Player().HasControl());
    // An assertion, because the speaker is read through `line` below.
    ASSERT_TRUE(RunUntil([this] { return line.has_value(); }, 2));
    EXPECT_FALSE(IsHudShown());
    EXPECT_EQ(line->actor->Name(), "Warden Mossby");
    EXPECT_FALSE(IsCardShown());

    AnswerAll();
    EXPECT_TRUE(WrittenSave().QuestsData.MainGoalTutorialCompleted.Value()) << "forced to disk at once";
    EXPECT_FALSE(Find("Mossby/Figure").IsLive());
    EXPECT_TRUE(IsCardShown());
    EXPECT_TRUE(Player().OnAnimated) << "the magic show";
    // The checks at 3.4 and 3.6 seconds bracket the end of the show. HUD and arrows return
    // together there, later than the card, which is already up.
    RunFor(3.4);
    EXPECT_FALSE(IsHudShown());
    EXPECT_EQ(Arrows(), 0);
    RunFor(0.2);
    EXPECT_TRUE(IsHudShown());
    EXPECT_GT(Arrows(), 0);
    RunFor(2);
    EXPECT_EQ(Find<BubbleText>("Player/Speech").TextOnCharacter().GetText(), PlayerMainGoalDialogue::ClosingLine);
    EXPECT_TRUE(Player().HasControl());
    EXPECT_EQ(Find<QuestsController>("QuestPanel").GetNode().Find("Card/Text")->RequireComponent<Text>().GetText(),
              "Find the key to the main hall.");
}

TEST_F(Quests, AfterTheGoalDialogueALoadOpensQuestAndTrailAtOnce) {
    preparedSave.QuestsData.MainGoalTutorialCompleted.SetValue(true);
    BootGate();
    EXPECT_TRUE(IsCardShown());
    EXPECT_GT(Arrows(), 0);
    EXPECT_TRUE(Player().HasControl());
    RunFor(2);
    EXPECT_EQ(dialoguesStarted, 0);
    // Searching inactive nodes as well tells a dialogue that is gone from one merely switched off.
    EXPECT_FALSE(Scene::FindFirst<PlayerMainGoalDialogue>(Search::IncludeInactive));
    EXPECT_TRUE(IsHudShown());
}

TEST_F(Quests, ARefusedClosingShowStillGivesBackControlAndCamera) {
    BootGate();
    RunFor(1.2);
    // A show that leaves control and camera to whoever started it holds the player.
    Player().PlayLevelUpAnimation(false, false, false, false);
    AnswerAll();
    RunFor(5);
    // Control returns between 5 and 5.5 seconds after the last answer, so the way back must not
    // depend on the closing show having played.
    EXPECT_FALSE(Player().HasControl());
    RunFor(0.5);
    EXPECT_TRUE(Player().HasControl());
    RunFor(4);
    const Vec3 offset = Rig().Position() - Player().Position();
    EXPECT_LT(Distance(offset, {-5.8f, 20.5f, -16}), 3) << "the camera is back behind the player";
}

TEST_F(Quests, TheMainHallCompletesTheQuestOnlyOnceItHasStarted) {
    BootGate();
    int completions = 0;
    Find<MainHallQuest>("Quest").OnComplete.Subscribe(owner, [&] { ++completions; });
    // Entering the hall before the quest has started must neither complete it nor be remembered,
    // hence the count of 0 after the dialogue. Stepping out again makes the later visit a new
    // entry.
    PutPlayerAt({-3, 0.2f, -3});
    PutPlayerAt({0, 0.2f, 0});
    RunFor(1.2);
    AnswerAll();
    EXPECT_EQ(completions, 0);
    RunFor(3);

    PutPlayerAt({-3, 0.2f, -3});
    EXPECT_EQ(completions, 1);
    RunFor(0.6);
    EXPECT_FALSE(IsCardShown()) << "faded out";
    PutPlayerAt({0, 0.2f, 0});
    PutPlayerAt({-3, 0.2f, -3});
    EXPECT_EQ(completions, 2) << "the hall reports every entry, and the panel has gone";
    EXPECT_FALSE(IsCardShown());
}

TEST_F(Quests, TheLookAtFlightTakesItsDistanceOverTenWithinOneAndThreeSeconds) {
    preparedSave.QuestsData.MainGoalTutorialCompleted.SetValue(true);
    BootGate();
    const auto& panel = *Scene::FindFirst<QuestsController>();
    for (const auto [distance, seconds] : {std::pair{25.f, 2.5f}, {5.f, 1.f}, {50.f, 3.f}, {0.f, 1.f}}) {
        // Distance / 10, held between 1 and 3: 25 gives 2.5, 5 gives 0.5 and is raised to 1, 50
        // gives 5 and is cut to 3.
        EXPECT_FLOAT_EQ(panel.FlightTime(distance), seconds) << distance;
    }

    // The target is 25 from the player.
    RunFor(3);
    Do("tap LookAt");
    EXPECT_FALSE(Player().HasControl());
    // The flight takes 2.5 seconds and the stay 1, so control is due at 3.5. The checks fall at
    // 2.3 (under way), 2.6 (arrived), 3.4 (still there) and 3.7 (given back).
    RunFor(2.3);
    EXPECT_GT(Distance(Rig().Position(), {0, 0.2f, 25}), 0.5f);
    RunFor(0.3);
    EXPECT_THAT(Rig().Position(), IsNear({0, 0.2f, 25}, 0.01f));
    RunFor(0.8);
    EXPECT_FALSE(Player().HasControl());
    EXPECT_THAT(Rig().Position(), IsNear({0, 0.2f, 25}, 0.01f)) << "it stays for a second";
    RunFor(0.3);
    EXPECT_TRUE(Player().HasControl());
    EXPECT_TRUE(Get<IGameFactory>().GameController().CameraController().IsFollowing());
    Do("tap LookAt");
}

} // namespace
} // namespace game
