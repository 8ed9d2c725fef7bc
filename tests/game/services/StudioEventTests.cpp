#include "engine/content/Json.h"
#include "game/services/ServicesTest.h"
#include "game/services/local/EventJournal.h"
#include "game/services/local/JournalProviders.h"
#include "game/services/studio/Quillat.h"
#include "game/services/studio/QuillatManager.h"

namespace game {
namespace {

using namespace QuillatSpace;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using StudioEvents = ServicesTest;

TEST_F(StudioEvents, StartOnceAndAtOnceWithoutABackendAndDropWhatCameBefore) {
    Quillat::Init();
    Quillat::Init();
    Quillat::SendEvent("too_early", "");
    Step(1, 0.025);

    EXPECT_TRUE(Quillat::initialized());
    EXPECT_EQ(Scene::FindAll<QuillatManager>().size(), 1u);
    EXPECT_EQ(Calls("Init").size(), 1u);
    EXPECT_THAT(Names("SendEvent"), ElementsAre("app_start"));
    EXPECT_THAT(Contexts("app_start"), ElementsAre("11-01-2023; Load time: 25ms"));
    EXPECT_EQ(Quillat::GetServerTime(), -1);
}

TEST_F(StudioEvents, RecordAndSettingsFileHaveTheirKeysInOrder) {
    WriteData("QuillatSettings.json", R"({"deviceId":"old","source":"s","campaign":"c","creative":"cr","tracker":"t",
                                          "externalDeviceId":"e","sourceAppId":"a","offlineTime":1.5})");
    StartStudio();
    Quillat::LevelStart(4, "");
    Quillat::StageStart(4, 2, "");
    Quillat::SoftIncome(5, 12, "a \"shop\"");

    EXPECT_EQ(
        WriteJson(Records("soft_income").at(0)),
        R"({"level":4,"stage":2,"context":"{\"amount\":5,\"total\":12,\"place\":\"a \\\"shop\\\"\"}","app_ver":")" +
            std::string(Lifecycle::Version()) +
            R"(","device":"Virtual device","device_id":"old","device_idfa":"00000000-0000-0000-0000-000000000000",)"
            R"("device_os":"Virtual system","source":"s","campaign":"c","creative":"cr","tracker":"t",)"
            R"("external_device_id":"e","source_app_id":"a","placement":"","ad_network":"",)"
            R"("network_placement_id":"","revenue":0,"batch_mode":true})");
    EXPECT_EQ(
        ReadData("QuillatSettings.json"),
        R"({"deviceId":"old","source":"s","campaign":"c","creative":"cr","tracker":"t","externalDeviceId":"e",)"
        R"("sourceAppId":"a","offlineTime":1.5,"level":4,"stage":2,"trackingPopupShown":false,"registeredSKAD":false})");
}

TEST_F(StudioEvents, StartAfreshFromADamagedSettingsFile) {
    WriteData("QuillatSettings.json", R"({"deviceId":"ol)");
    StartStudio();
    ExpectError("Quillat save file was invalid!");
    EXPECT_THAT(ReadData("QuillatSettings.json"), HasSubstr(R"({"deviceId":"0123456789abcdef",)"));
}

TEST_F(StudioEvents, WaitForTheAdvertisingIdentifierAndSurviveItsFailure) {
    struct SlowPlugin : JournalStudioPlugin {
        bool CheckIdfa() override { return Time::Frame() < 10; }
        std::string IDFA() override { return isBroken ? throw std::runtime_error("refused") : "ad-id"; }
        bool isBroken = false;
    };
    for (const bool isBroken : {false, true}) {
        Restart();
        auto plugin = std::make_unique<SlowPlugin>();
        plugin->isBroken = isBroken;
        Providers().studioPlugin = std::move(plugin);
        StartStudio();
        EXPECT_EQ(Time::Frame(), 10);
        EXPECT_EQ(Records("app_start").back()["device_idfa"].Text(), isBroken ? NilAdvertisingId : "ad-id");
    }
}

TEST_F(StudioEvents, PingEveryTwentySecondsAndWhenALevelStartsOrEnds) {
    const auto runSeconds = [this](int seconds) { Step(4 * seconds, 0.25); };
    Quillat::Init();
    Step(1, 0.25);
    Time::SetScale(0);
    runSeconds(42);
    Quillat::LevelStart(3, "");
    runSeconds(3);
    Quillat::LevelComplete(3, "");
    runSeconds(1);

    std::vector<std::string> pings;
    for (const DataValue& ping : Calls("SendEvent", "ping"))
        pings.push_back(ping["record"]["level"].Text() + ping["value"].Text());
    EXPECT_THAT(pings, ElementsAre("0[4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4]",
                                   "0[4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4]", "0[4,4,4]", "3[4,4]"));
}

TEST_F(StudioEvents, CountAReturnAfterTwoMinutesAsANewStart) {
    StartStudio();
    for (const int pause : {119, 120}) {
        ClearJournal();
        application->SetFocused(false);
        clock->Advance(pause);
        application->SetFocused(true);
        EXPECT_EQ(Contexts("app_start"), std::vector<std::string>(pause == 120 ? 1 : 0));
        EXPECT_EQ(Calls("Init").size(), Contexts("app_start").size());
    }
}

TEST_F(StudioEvents, ReportExceptionsAtMostEveryFiveSeconds) {
    StartStudio();
    Load("[{name: Anything}]");
    for (const char* message : {"first", "second", "third"}) {
        owner.After(0, [message] { throw std::runtime_error(message); });
        RunFor(3);
        ExpectError(message);
    }

    const auto reports = Contexts("wandisle_exception");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_THAT(reports[0],
                testing::StartsWith(R"({"scene":")" + Scene::Name() + R"(","exception":"first","stackTrace":")"));
    EXPECT_THAT(reports[1], HasSubstr("third"));
}

TEST_F(StudioEvents, TellTheAttributionSdkOfOneChosenLevel) {
    WriteData(cacheName, R"({"game_settings": {"adjust_level_end": 5}})");
    StartStudio();
    Quillat::LevelComplete(5, "");
    EXPECT_THAT(Calls("RecordEvent"), IsEmpty());

    WriteData(cacheName, R"({"game_settings": {"adjust_level_end": 5, "adjust_level_end_token": "five"}})");
    Restart();
    StartStudio();
    for (const int level : {4, 5, 6}) Quillat::LevelComplete(level, "");
    ASSERT_EQ(Calls("RecordEvent").size(), 1u);
    EXPECT_THAT(WriteJson(Calls("RecordEvent")[0]), HasSubstr(R"("event":"five","parameters":{"level":"5"})"));
}

TEST_F(StudioEvents, JournalKeepsTwoBoundedFilesOfWholeLines) {
    const std::string filler(EventJournal::MaxSize / 3, 'x');
    for (const char* name : {"1", "2", "3", "4", "5"}) {
        EventJournal::Record("test", "Fill", DataValue::Map().Set("name", name).Set("filler", filler));
    }
    EXPECT_THAT(Names("Fill"), ElementsAre("5"));
    WriteData("events.jsonl", ReadData("events.jsonl.1"));
    EXPECT_THAT(Names("Fill"), ElementsAre("3", "4"));
}

} // namespace
} // namespace game
