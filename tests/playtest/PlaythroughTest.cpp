/*
 * Plays stretches of the game through the driver, by single commands or by its bot, and checks the
 * scene and the save afterwards. A run of the bot takes a condition, which is polled as it plays,
 * and a limit in seconds, and tells whether the condition was met in time. Other tests count the
 * memory allocations of warm play and saving, or check the driver's own commands and their errors.
 */
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "game/core/application/AssetKeys.h"
#include "game/player/movement/PlayerMovement.h"
#include "game/world/tiles/TilesController.h"
#include "playtest/AllocationCount.h"
#include "playtest/Level.h"
#include "playtest/bot/WayGoals.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using Playthrough = PlayTest;

TEST_F(Playthrough, HarvestHalfPayRestartFinishPayingAndWalkOn) {
    Boot(LevelType::Test);
    const auto harvest = [&] {
        Do("goto PorchShelf");
        Do("wait 4");
    };
    // A shelf gives 6 books and 3 more with the last, and the opener asks for 12.
    harvest();
    EXPECT_EQ(Total(GameResourceType::Book), 9);
    Do("goto ToStudy");
    Do("wait 2");
    EXPECT_EQ(Total(GameResourceType::Book), 0);

    // The opener has taken 9 of its 12 books. After the reboot it must still show them, so the
    // second harvest of 9 pays the last 3 and leaves 6.
    Reboot();
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"9", "/12"}));
    harvest();
    Do("goto ToStudy");
    Do("wait 2");
    Do("goto Study");
    EXPECT_EQ(Total(GameResourceType::Book), 6);
    EXPECT_EQ(Player().CurrentTile(), &Find<TileBehaviour>("Study"));
    // The tile open from the start, and Study.
    EXPECT_EQ(Do("state")["tiles"]["opened"].AsInteger(), 2);
}

TEST_F(Playthrough, TheBotOpensEveryTileOfTheTestLevel) {
    Boot(LevelType::Test);
    const auto total = std::ssize(Get<IGameFactory>().GameController().TilesController().AllTiles());
    bool hasDied = false;
    const auto isDone = [&] {
        // Gathered over all polls, since a look at the player after the run would miss a death
        // that was followed by a revival.
        hasDied |= !Player().IsAlive();
        return playtest::OpenedTileCount() == total;
    };
    // The last tile's price takes a fight, an exchange, and a source too hard for the first wand.
    EXPECT_TRUE(MakeDriver().GetBot().PlayUntil(isDone, 900));
    EXPECT_FALSE(hasDied);
    EXPECT_EQ(Save().PlayerData.WandLevel.Value(), 2);
}

TEST_F(Playthrough, FromAFreshSaveTheBotPlaysTheStationAndTheCastleIntoTheHub) {
    Boot(LevelType::TrainStation);
    playtest::Driver driver = MakeDriver();
    const auto isIn = [](LevelType level) {
        // The level is captured by value because the condition outlives the call that makes it.
        // The null check covers the moments when no level is built.
        return [level] { return playtest::BuiltLevel() && playtest::BuiltLevel()->CurrentLevel() == level; };
    };
    ASSERT_TRUE(driver.GetBot().PlayUntil(isIn(LevelType::Castle), 900));
    EXPECT_EQ(Save().QuestsData.LastCompleteLevel.Value(), LevelType::TrainStation);

    // The faculty chooser comes while the quiz holds the player, and the bot joins the first faculty.
    ASSERT_TRUE(driver.GetBot().PlayUntil(isIn(LevelType::Hub), 1500));
    EXPECT_TRUE(Save().QuestsData.MainGoalTutorialCompleted.Value());
    EXPECT_EQ(Save().QuestsData.LastCompleteLevel.Value(), LevelType::Castle);
    EXPECT_EQ(Save().PlayerData.SelectedFaculty.Value(), FacultyType::Dragon);
}

TEST_F(Playthrough, TheBotForgesTheWandToLevelThreeTakesUpTheStarWandAndClimbsTheTowerToTheHub) {
    Boot(LevelType::Tower);
    playtest::Driver driver = MakeDriver();
    // These two references belong to the tower's scene, so they must not be used after the bot has
    // left for the hub.
    const auto& vault = Find<TileBehaviour>("StarVault");
    const Node& starWand = Find("LightningWand");
    // The jars of ectoplasm that the vault's price needs give nothing to a wand below level 3.
    bool wandWaited = true;
    const auto vaultIsOpen = [&] {
        // Turns false for good if the wand is ever active while the vault is closed. Looking once
        // at the end could not show that.
        wandWaited &= !starWand.IsActive() || vault.IsOpened();
        return vault.IsOpened();
    };
    ASSERT_TRUE(driver.GetBot().PlayUntil(vaultIsOpen, 600));
    EXPECT_TRUE(wandWaited);
    EXPECT_EQ(Save().PlayerData.WandLevel.Value(), 3);
    // Gives the wand time to appear after the vault has opened.
    RunFor(1);
    EXPECT_TRUE(starWand.IsActive());

    const auto isInHub = [] {
        return playtest::BuiltLevel() && playtest::BuiltLevel()->CurrentLevel() == LevelType::Hub;
    };
    ASSERT_TRUE(driver.GetBot().PlayUntil(isInHub, 900));
    EXPECT_EQ(Save().QuestsData.LastCompleteLevel.Value(), LevelType::Tower);
}

TEST_F(Playthrough, WalkingAndHarvestingAllocateNothingOnceWarm) {
    Boot(LevelType::Test);
    const auto lap = [&] {
        std::uint64_t allocations = 0;
        // Equal walks right and left bring the player back to where the lap began, so each lap
        // repeats the last.
        for (const Vec3& direction : {axis::Right, -axis::Right}) {
            for (int frame = 0; frame < 240; ++frame) {
                // The player walks for 25 frames of 240 and stands for the rest, which leaves time
                // to harvest.
                if (frame < 25) Player().PlayerMovement().SetMoveDirection(direction);
                // Keeps the autosave, which does allocate, out of the count.
                if (frame == 0) Get<ISaveLoadService>().ForceSave(), Step();
                // The count is read right around the step, so the test's own work stays out of it.
                const std::uint64_t before = playtest::AllocationCount();
                Step();
                allocations += playtest::AllocationCount() - before;
            }
        }
        RunFor(3);
        return allocations;
    };
    // Four laps let buffers and pools reach their full size before the lap that is measured.
    for (int i = 0; i < 4; ++i) lap();
    const float booksBefore = Total(GameResourceType::Book);
    EXPECT_EQ(lap(), 0);
    // Shows that the measured lap did harvest a whole shelf, 6 books and 3 more. An idle lap would
    // pass the check above without proving anything.
    EXPECT_EQ(Total(GameResourceType::Book), booksBefore + 9);
}

TEST_F(Playthrough, AWarmSaveIsWrittenWithoutAllocating) {
    Boot(LevelType::Test);
    int watched = 0;
    const auto save = [&] {
        // A new value each time gives the save a change to write, and the remainder keeps it to
        // one digit, so the text does not grow between saves.
        Save().AnalyticsData.TotalRewardAdWatched.SetValue(++watched % 10);
        const std::uint64_t before = playtest::AllocationCount();
        Get<ISaveLoadService>().ForceSave();
        // The frame hands the preferences file to its writer.
        Step();
        const std::uint64_t allocations = playtest::AllocationCount() - before;
        // Comes after the count is taken, so the flush is not part of it, and the file is written
        // before the next save begins.
        EXPECT_TRUE(Global<Preferences>().Flush());
        return allocations;
    };
    // The texts that the save passes through grow to size once.
    for (int i = 0; i < 4; ++i) save();
    EXPECT_EQ(save(), 0);
    // The fifth save holds 5. Reading it back shows that the measured save reached the file.
    EXPECT_EQ(WrittenSave().AnalyticsData.TotalRewardAdWatched.Value(), watched % 10);
}

TEST_F(Playthrough, FaultyCommandsFailWithAReasonAndAMonkeyBreaksNothing) {
    Boot(LevelType::Test);
    // Each reason is just a part of the error text, so the wording around it may change.
    const std::pair<const char*, const char*> cases[] = {{"wiat 1", "did you mean 'wait'?"},
                                                         {"wait", "missing"},
                                                         {"wait nan", "not a number"},
                                                         {"stick 2 0 1", "from -1 to 1"},
                                                         {"tap Nothing", "there is no 'Nothing'"},
                                                         {"tap Porch", "hidden, covered"},
                                                         {"autoplay 1 Hbu", "did you mean 'Hub'?"},
                                                         {"stay maybe", "say on or off"},
                                                         {"quality 4", "from 0 to 3"}};
    // Runs first, so the faulty commands meet the game in whatever state the random input has
    // left.
    Do("monkey 30");
    for (const auto& [command, reason] : cases)
        EXPECT_THAT(MakeDriver().Execute(command)["error"].Text(), testing::HasSubstr(reason));
}

TEST_F(Playthrough, TheMeasuringCommandsHoldTheQualityAcrossALevelChangeAndTimeIt) {
    Boot(LevelType::Test);
    const DataValue quality = Do("quality 0");
    EXPECT_EQ(quality["quality"].AsInteger(), 0);
    EXPECT_DOUBLE_EQ(quality["renderScale"].AsNumber().value(), 0.75);
    // Choosing a quality by hand must switch the automatic choice off, or it could change the
    // level again during the later wait.
    EXPECT_FALSE(Save().SettingsData.AutoQualitySettings.Value());

    const DataValue travel = Do("travel Castle");
    EXPECT_EQ(travel["level"].Text(), "Castle");
    EXPECT_GT(travel["frames"].AsInteger(), 1);
    EXPECT_GT(travel["longestFrameMs"].AsNumber().value(), 0);
    // The stepping stays off in the new level, which starts at the chosen quality.
    Do("wait 20");
    // The new level has run for 20 seconds by now, time enough for a quality that still adjusted
    // itself to move.
    EXPECT_EQ(Renderer::QualityLevel(), 0);

    const DataValue process = Do("process");
    EXPECT_GT(process["seconds"].AsNumber().value(), 0);
    // The peak can equal the present use but never lie below it.
    EXPECT_GE(process["peakResidentMiB"].AsNumber().value(), process["residentMiB"].AsNumber().value());
    EXPECT_GT(process["residentMiB"].AsNumber().value(), 1);
}

TEST_F(Playthrough, ABotThatCannotGetOnSaysWhere) {
    Boot(
        "[{template: Navigation}, {template: Tile, with: {id: 0, island: PavedIsland}, TileBehaviour: {openOnStart: "
        "true}}]");
    const DataValue answer = MakeDriver().Execute("autoplay 400");
    EXPECT_EQ(answer["error"].Text(), "the bot is stuck in Test at (0.0, 0.2, 0.0), with nothing to do");
    // The bot gives up after 300 seconds without anything to do, well before the 400 that the
    // command allows.
    EXPECT_EQ(answer["seconds"].AsInteger(), 300);
}

TEST_F(Playthrough, TheCastleFellsACarelessWizardAndSparesACarefulOne) {
    // The careless bot stands in every swing; the careful one walks off to heal when its health runs low.
    carelessBot = true;
    EXPECT_TRUE(PlayToTheHub(LevelType::Castle).hasDied);
    Restart();
    carelessBot = false;
    const LevelRun run = PlayToTheHub(LevelType::Castle);
    // Checked as well, because a run that stalled early would also end without a death.
    EXPECT_TRUE(run.reachedHub);
    EXPECT_FALSE(run.hasDied);
}

} // namespace
} // namespace game
