#include "game/core/save/SaveLoadService.h"
#include "game/services/ServicesTest.h"
#include "game/services/analytics/AnalyticsService.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Analytics : public ServicesTest {
protected:
    SaveLoadService save;
    AnalyticsService analytics{save};
};

TEST_F(Analytics, NamesItsEventsAndFollowsEachRewardWithTheSavedTotal) {
    save.Data().GameData.CurrentLevel.SetValue(LevelType::Castle);
    save.Data().AnalyticsData.TotalRewardAdWatched.SetValue(4);
    analytics.TileOpened(7);
    analytics.RewardAdWatched("Book", "3", "12");
    analytics.RewardAdWatched("Lucky_Potion");
    analytics.FacultyChangeRW(FacultyType::Owl);

    std::vector<std::string> events;
    for (const DataValue& line : Calls("SendDesignEvent"))
        events.push_back(line["name"].Text() + "=" + line["value"].Text());
    EXPECT_THAT(events,
                ElementsAre("CurrentLevel Open Tile=7", "REWARD_CurrentLevel_Book_3_ID12=", "TotalWatchedRW=4",
                            "REWARD_Lucky_Potion=", "TotalWatchedRW=4", "RW_FacultyChange_Owl=", "TotalWatchedRW=4"));
}

TEST_F(Analytics, ReportsLevelsToTheStudioByNumber) {
    StartStudio();
    save.Data().GameData.CurrentLevel.SetValue(static_cast<LevelType>(3));
    analytics.StartStageEvent();
    analytics.CompleteStageEvent();

    EXPECT_EQ(Records("level_start").at(0)["level"].Text(), "3");
    EXPECT_EQ(Records("level_complete").at(0)["level"].Text(), "3");
    EXPECT_EQ(CountLogged("Level complete event (level: 3;)"), 1);
}

TEST_F(Analytics, ReportsMissionsAndActivatesTheSocialSdk) {
    AnalyticsService::ChallengeBarMissionComplete(2, 45);
    AnalyticsService::ChallengeBarFail(3);
    analytics.Initialize();
    analytics.Initialize();

    EXPECT_THAT(ReadData("events.jsonl"),
                HasSubstr(R"("name":"ChallengeBar_CompleteMission","fields":{"MissionNumber":2,"TimeLeft":45})"));
    EXPECT_THAT(ReadData("events.jsonl"), HasSubstr(R"("name":"ChallengeBar_Status","status":"Fail","score":3)"));
    EXPECT_EQ(Calls("ReportAppActivation").size(), 2u);
}

} // namespace
} // namespace game
