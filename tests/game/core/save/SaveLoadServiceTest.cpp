/*
 * Follows the save from the fields in memory to its text, into the preferences and onto the disk,
 * and back again at the next start. Tests that read a save put its text into the preferences
 * before launching, because it is loaded at the start. Tests that write one compare the whole
 * text, so names, order and number format are all fixed. The rest covers when a save is written
 * and what becomes of damaged, partial or out-of-range content.
 */
#include "engine/content/Json.h"
#include "engine/platform/Preferences.h"
#include "game/core/save/SaveLoadService.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;

// The exact text of a save in which nothing was changed. A new field, another default or another
// order of members has to be entered here and in PlayedSave, as both are compared character by
// character. The pieces are raw strings that the compiler joins without a break.
constexpr std::string_view FreshSave =
    R"({"GameData":{"CurrentLevel":{"value":9},"DropBoost":{"value":false},"DropBoostFirstShow":{"value":false},)"
    R"("BoostTimerActivationTime":{"value":0}},"LevelsData":{"items":[]},)"
    R"("PlayerData":{"Level":{"value":1},"Experience":{"value":0},"WandLevel":{"value":1},"Name":{"value":"Player"},)"
    R"("StartSkinIsSelected":{"value":false},"SelectedFaculty":{"value":1},"CurrentSkinType":{"value":0},)"
    R"("LevelUpData":{"items":[]},"OpenedSkins":{"items":[0,8]},"SavedSpell":{"items":[0]},)"
    R"("UpgradeData":{"TimeSpan":0,"TimeLeft":0}},)"
    R"("ResourcesData":{"Resources":{"items":[]},"ExchangersData":{"items":[]}},)"
    R"("QuestsData":{"MainGoalTutorialCompleted":{"value":false},"LastCompleteLevel":{"value":0},)"
    R"("CinematicOnLevelAreComplete":{"items":[]}},)"
    R"("AnalyticsData":{"TotalPlayTimeInSecond":{"value":0},"TotalRewardAdWatched":{"value":0},)"
    R"("ApplicationTimeStamp":{"value":""}},)"
    R"("SettingsData":{"SoundEnabled":{"value":true},"VibrationEnabled":{"value":true},)"
    R"("AutoQualitySettings":{"value":true},"QualitySettings":{"value":1}},)"
    R"("ChallengeBarData":{"missionNumber":{"value":1},"progressGoal":{"value":0},"mainTimerTime":{"value":0},)"
    R"("restartedTimerTime":{"value":0},"statusType":{"value":0},"temporaryAbility":{"items":[]},)"
    R"("tutorialIsComplete":{"value":false}}})";

// The text for the values set in APlayedSaveSurvivesQuitAndRestartWithTheQuitTime. Enumerators are
// stored as numbers, so renumbering one would change what existing saves mean: Bean is 1, Key 21,
// Witch 7 and Hub 10.
constexpr std::string_view PlayedSave =
    R"({"GameData":{"CurrentLevel":{"value":0},"DropBoost":{"value":false},"DropBoostFirstShow":{"value":false},)"
    R"("BoostTimerActivationTime":{"value":0}},)"
    R"("LevelsData":{"items":[{"Key":0,"Value":{"LastVisitedTileId":{"value":4},"AllOpenedTilesId":{"items":[0,4]},)"
    R"("UsedRewardResourceId":{"items":[]},"TileOpenersData":{"items":[{"Id":{"value":12},"IsUsed":{"value":false},)"
    R"("ResourceSaveData":{"items":[{"ResourceType":1,"Amount":3}]}}]},"SingleUseEntity":{"items":[]}}}]},)"
    R"("PlayerData":{"Level":{"value":3},"Experience":{"value":0},"WandLevel":{"value":1},)"
    R"("Name":{"value":"Zoë \"Z\""},"StartSkinIsSelected":{"value":false},"SelectedFaculty":{"value":3},)"
    R"("CurrentSkinType":{"value":0},"LevelUpData":{"items":[{"Key":1,"Value":0.1}]},"OpenedSkins":{"items":[0,8,7]},)"
    R"("SavedSpell":{"items":[0]},"UpgradeData":{"TimeSpan":100,"TimeLeft":20}},)"
    R"("ResourcesData":{"Resources":{"items":[{"ResourceType":21,"Amount":2.5}]},)"
    R"("ExchangersData":{"items":[{"ID":1,"Count":2,"TimesToExchange":3,"TimeSpan":4,"TimeLeft":5}]}},)"
    R"("QuestsData":{"MainGoalTutorialCompleted":{"value":false},"LastCompleteLevel":{"value":0},)"
    R"("CinematicOnLevelAreComplete":{"items":[10]}},)"
    R"("AnalyticsData":{"TotalPlayTimeInSecond":{"value":30},"TotalRewardAdWatched":{"value":0},)"
    R"("ApplicationTimeStamp":{"value":"02/08/2026 20:03:05"}},)"
    R"("SettingsData":{"SoundEnabled":{"value":false},"VibrationEnabled":{"value":true},)"
    R"("AutoQualitySettings":{"value":true},"QualitySettings":{"value":1}},)"
    R"("ChallengeBarData":{"missionNumber":{"value":1},"progressGoal":{"value":0},"mainTimerTime":{"value":0},)"
    R"("restartedTimerTime":{"value":0},"statusType":{"value":0},"temporaryAbility":{"items":[]},)"
    R"("tutorialIsComplete":{"value":false}}})";

class SaveService : public GameTest {
protected:
    /// A member of prefs.json as it stands on disk.
    std::string OnDisk(std::string_view key) const {
        // The save is a JSON text held as a string inside another JSON file. Text() takes off the
        // outer layer of escapes, so the result can be compared with the constants above. A
        // missing file or broken JSON ends the test through value().
        return ParseJson(ReadFile(dataFolder.Path() / "prefs.json").value()).value()[key].Text();
    }

    void LaunchFrom(const std::string& text) {
        // The text has to be in place before Launch(), which reads it.
        Global<Preferences>().SetString("SaveData", text);
        Launch();
    }

    static int WrittenExperience() { return WrittenSave().PlayerData.Experience.Value(); }
};

// Nothing is changed between start and quit, and still both texts must be on disk.
TEST_F(SaveService, WritesAFreshSaveAtStart) {
    Launch();
    Quit();
    EXPECT_EQ(OnDisk("SaveData"), FreshSave);
    EXPECT_EQ(OnDisk("RewardData"), R"({"RewardTickets":{"value":0}})");
}

TEST_F(SaveService, APlayedSaveSurvivesQuitAndRestartWithTheQuitTime) {
    Boot("[]");
    SaveLoadData& save = Save();
    LevelData& level = *Get<IGameFactory>().CurrentLevelData();
    level.LastVisitedTileId.SetValue(4);
    level.AllOpenedTilesId.AddRange({0, 4});
    // Add() hands back the stored record, so filling it afterwards changes the save itself and not
    // a copy.
    TileOpenerSaveData& opener = level.TileOpenersData.Add({});
    opener.Id.SetValue(12);
    opener.ResourceSaveData.Add({GameResourceType::Bean, 3});
    save.PlayerData.Level.SetValue(3);
    save.PlayerData.Name.SetValue("Zoë \"Z\"");
    save.PlayerData.SelectedFaculty.SetValue(FacultyType::Bear);
    save.PlayerData.AddToPerkSum(LevelUpPerks::Damage, 0.1f);
    save.PlayerData.OpenedSkins.Add(PlayerSkinType::Witch);
    save.PlayerData.UpgradeData = {100, 20};
    save.ResourcesData.SetResource(GameResourceType::Key, 2.5f);
    save.ResourcesData.ExchangersData.Add({1, 2, 3, 4, 5});
    save.QuestsData.CinematicOnLevelAreComplete.Add(LevelType::Hub);
    save.SettingsData.SoundEnabled.SetValue(false);
    Get<ISaveLoadService>().RewardData().RewardTickets.SetValue(6);
    // Set just before Quit(), which stamps the save with this time. The text has the month first:
    // 8 February 2026 becomes 02/08/2026.
    clock->SetLocalNow(CalendarTime{2026, 2, 8, 20, 3, 5}.ToLocalTime().value());

    Quit();
    EXPECT_EQ(OnDisk("SaveData"), PlayedSave);

    // Writing the loaded save again must give the same text, so reading has lost nothing and the
    // start has not replaced the time of the quit. The tickets are kept in a text of their own and
    // are checked apart.
    Reboot();
    EXPECT_EQ(ToJson(Save()), PlayedSave);
    EXPECT_EQ(Get<ISaveLoadService>().RewardData().RewardTickets.Value(), 6);
}

// The first start finds no version, removes the old entry and notes version 1. The note makes the
// second start leave the same key alone, even though it is filled again.
TEST_F(SaveService, DeletesTheOldVersionsSaveOnlyOnce) {
    Global<Preferences>().SetString("Data", "old");
    Launch();
    EXPECT_EQ(OnDisk("SaveDataVersion"), "1");
    EXPECT_EQ(OnDisk("Data"), "");

    Global<Preferences>().SetString("Data", "later");
    Reboot();
    EXPECT_EQ(Global<Preferences>().GetString("Data"), "later");
}

TEST_F(SaveService, AutosavesTenSecondsAfterTheLastSaveEvenWhilePaused) {
    Boot("[]");
    RunFor(4);
    Time::SetScale(0);
    Save().PlayerData.Experience.SetValue(1);
    // The forced save comes 4 s into the run and starts the ten seconds anew: the next write is
    // due 10 s after it, not 6. The time scale is 0 by then, so the wait has to be counted in real
    // time.
    Get<ISaveLoadService>().ForceSave();
    EXPECT_EQ(WrittenExperience(), 1);

    // The second round starts at the moment of the first automatic save, which proves that this
    // one restarts the count as well. The limit of 12 s leaves room for a late write to fail on
    // the time and not on the wait.
    for (const int experience : {2, 3}) {
        Save().PlayerData.Experience.SetValue(experience);
        const double start = Time::Realtime();
        ASSERT_TRUE(RunUntil([&] { return WrittenExperience() == experience; }, 12));
        EXPECT_NEAR(Time::Realtime() - start, 10, 0.2);
    }
}

TEST_F(SaveService, ReachesTheDiskOnTheWayToTheBackground) {
    Boot("[]");
    Save().PlayerData.Experience.SetValue(77);
    // Losing the focus is enough to write, with no quit after it. The check reads the file, since
    // the value in memory would say nothing about the disk.
    application->SetFocused(false);
    EXPECT_THAT(OnDisk("SaveData"), HasSubstr(R"("Experience":{"value":77})"));
}

TEST_F(SaveService, TakesWhatATextHasAndKeepsTheDefaultsForTheRest) {
    LaunchFrom(R"({"Unknown":1,"GameData":7,"PlayerData":{"Level":{"value":"x"},"WandLevel":{"value":2},
        "OpenedSkins":{"items":[0]},"SavedSpell":{"items":"x"},
        "LevelUpData":{"items":[{"Key":1,"Value":2},{"Key":1,"Value":3}]}}})");

    // The expected save begins with the defaults and names only what the text could change. A
    // number for GameData and texts for Level and SavedSpell are passed over. A list that can be
    // read replaces the default one, so skin 8, Girl, is gone. Of two entries with the same key
    // the first counts: 2, not 3.
    SaveLoadData expected;
    expected.PlayerData.WandLevel.SetValue(2);
    expected.PlayerData.OpenedSkins.Remove(PlayerSkinType::Girl);
    expected.PlayerData.LevelUpData.Add(LevelUpPerks::Damage, 2);
    EXPECT_EQ(ToJson(Save()), ToJson(expected));
}

TEST_F(SaveService, BringsNumbersIntoRangeAndStillBoots) {
    LaunchFrom(R"({"GameData":{"CurrentLevel":{"value":11}},
        "PlayerData":{"Level":{"value":-4},"SelectedFaculty":{"value":5},"CurrentSkinType":{"value":-1},
            "WandLevel":{"value":2147483647},
            "OpenedSkins":{"items":[0,99,8]},"LevelUpData":{"items":[{"Key":6,"Value":1}]}},
        "ResourcesData":{"Resources":{"items":[{"ResourceType":23,"Amount":1},{"ResourceType":1,"Amount":-5},
            {"ResourceType":1,"Amount":7},{"ResourceType":2,"Amount":1e60}]}},
        "AnalyticsData":{"TotalRewardAdWatched":{"value":-1}},
        "SettingsData":{"QualitySettings":{"value":40}}})");

    // Whatever is not named here must equal the default. Level 11, faculty 5 and skin -1 fall
    // back, and skin 99, perk 6 and resource 23 are dropped. The wand level is cut to a thousand
    // million and the quality to 3. Bean's -5 becomes 0 and its second entry is ignored, and 1e60,
    // too large for a float, ends as 0.
    SaveLoadData expected;
    expected.PlayerData.WandLevel.SetValue(1'000'000'000);
    expected.ResourcesData.SetResource(GameResourceType::Bean, 0);
    expected.ResourcesData.SetResource(GameResourceType::Potion, 0);
    expected.SettingsData.QualitySettings.SetValue(3);
    EXPECT_EQ(ToJson(Save()), ToJson(expected));

    // The level is defined before the game gets ready, because the fallback from level 11 leads
    // there.
    DefineLevel(LevelType::Intro, "[]");
    WaitUntilReady();
    EXPECT_EQ(Scene::Name(), "Intro_Scene");
}

// The broken text must be found unchanged in a file beside the preferences, and the player begins
// with the defaults. It is logged once.
TEST_F(SaveService, KeepsAnUnreadableTextAsideAndStartsAfresh) {
    LaunchFrom(R"({"GameData":{"Curr)");
    EXPECT_EQ(ToJson(Save()), FreshSave);
    EXPECT_EQ(ReadFile(dataFolder.Path() / "SaveData.damaged-1"), R"({"GameData":{"Curr)");
    EXPECT_EQ(CountLogged("SaveData cannot be read"), 1);
}

TEST_F(SaveService, GoesOnFromTheBackupOfAnUnreadableText) {
    for (const char* text : {R"({"PlayerData":{"Level":{"value":5}}})", "[broken"}) {
        Global<Preferences>().SetString("SaveData", text);
        // Each text is flushed by itself. With one flush at the end the broken text would have
        // replaced the good one in memory, and no earlier file would exist to go back to.
        Global<Preferences>().Flush();
    }
    Restart();
    Launch();
    EXPECT_EQ(Save().PlayerData.Level.Value(), 5);
}

// Two ways of writing must agree to the character: ToJson() goes straight from the fields, while
// the codec first builds a tree of values. The inputs are those on which two writers are most
// likely to differ.
TEST(SaveText, IsWrittenStraightFromTheFieldsAsThroughATreeOfValues) {
    SaveLoadData save;
    // Negative zero, numbers that need an exponent, the largest float, and NaN and infinity, for
    // which JSON has no notation. 16777217 is 2^24 + 1, which a float cannot hold, so it is stored
    // as 16777216.
    const float awkward[] = {0.1f, -0.0f, 1e20f, 1.5e-7f, 3.4028235e38f, NAN, INFINITY, 16777217.0f};
    for (const LevelType type : {LevelType::Castle, static_cast<LevelType>(40), LevelType::Intro}) {
        LevelData level;
        level.LastVisitedTileId.SetValue(static_cast<int>(type));
        level.AllOpenedTilesId.AddRange({0, -3, std::numeric_limits<int>::max()});
        TileOpenerSaveData& opener = level.TileOpenersData.Add({});
        opener.IsUsed.SetValue(true);
        for (const float amount : awkward) opener.ResourceSaveData.Add({GameResourceType::Bean, amount});
        level.TileOpenersData.Add({});
        save.LevelsData.Add(type, std::move(level));
    }
    // The ends of the 64-bit range show up a detour through double, which holds whole numbers
    // exactly only up to 2^53.
    save.GameData.BoostTimerActivationTime.SetValue(std::numeric_limits<std::int64_t>::min());
    // Quotes and backslashes, control characters, a two-byte letter, a letter cut after its first
    // byte, and nothing at all. The save is kept between rounds, so the exchangers grow by one
    // entry and the sum for ExtraDrop by 0.3 each time.
    for (const char* name : {R"(a "quoted" \ name/)", "tab\tline\n\x01\x7f", "Zo\xc3\xab", "cut \xc3", ""}) {
        save.PlayerData.Name.SetValue(name);
        save.PlayerData.SelectedFaculty.SetValue(static_cast<FacultyType>(-7));
        save.PlayerData.AddToPerkSum(LevelUpPerks::ExtraDrop, 0.3f);
        save.PlayerData.AddToPerkSum(static_cast<LevelUpPerks>(12), NAN);
        save.PlayerData.UpgradeData = {std::numeric_limits<std::int64_t>::max(), -1};
        save.ResourcesData.ExchangersData.Add({1, 2, 3, 4, 5});
        save.ChallengeBarData.temporaryAbility.SetValue(LevelUpPerks::Health, 1e-30f);
        save.AnalyticsData.ApplicationTimeStamp.SetValue(name);
        EXPECT_EQ(ToJson(save), WriteJson(Codec<SaveLoadData>::Write(save))) << name;
    }
}

} // namespace
} // namespace game
