#include "engine/content/Json.h"
#include "engine/platform/DeviceInfo.h"
#include "game/services/ServicesTest.h"
#include "game/services/studio/Quillat.h"
#include "game/services/studio/QuillatBackend.h"
#include "game/services/studio/QuillatRemoteConfig.h"

namespace game {
namespace {

using namespace QuillatSpace;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class StudioBackend : public ServicesTest {
protected:
    static constexpr const char* Config = R"({ "version": "9.9", "debug": true, "gdpr": "TRUE", "novel": 1,
        "internals": {"gdpr_enabled": true}, "ad_config": {"after_start": 7},
        "localization": [{"code": "hi", "en": "Hello"}] })";

    void StartTrackingOfflineTime() {
        RestartOnline();
        server.Answer(200, R"({"internals": {"offline_time_enabled": true}, "ts_int": 1})");
        StartStudio();
        RunWithQuickAnswers(0.5);
    }

    double SavedOfflineTime() const {
        return *(*ParseJson(ReadData("QuillatSettings.json")))["offlineTime"].AsNumber();
    }
};

TEST_F(StudioBackend, IsAskedWithTheTokenWhichGoesNowhereElse) {
    server.Answer(200, Config);
    RestartOnline();
    StartStudio();

    ASSERT_EQ(server.Requests().size(), 1u);
    const httplib::Request request = server.Requests()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_THAT(request.target, testing::MatchesRegex(fmt::format(
                                    "/mobile/configs/wandisle/{}\\?request_id=[1-8][0-9]{{8}}"
                                    "&device_idfa=00000000-0000-0000-0000-000000000000&device_id=0123456789abcdef",
                                    Lifecycle::Version())));
    EXPECT_EQ(request.get_header_value("Authorization"), "Bearer head.claims.s1gnature");

    Quit();
    EXPECT_EQ(CountLogged(Token), 0);
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) {
        EXPECT_THAT(ReadFile(file).value_or(""), Not(HasSubstr(Token))) << file;
    }
}

TEST_F(StudioBackend, GetsNoTokenOverANetworkInTheClear) {
    RestartWith("backendUrl: https://backend.example/");
    EXPECT_EQ(BackendRequest("/mobile/info", 1)->url, "https://backend.example/mobile/info");
    EXPECT_EQ(BackendRequest("/mobile/info", 1)->headers.size(), 1u);
    RestartWith("backendUrl: http://backend.example");
    EXPECT_THAT(BackendRequest("/mobile/info", 1)->headers, IsEmpty());
}

TEST_F(StudioBackend, ConfigurationIsAppliedCachedAndUsedOfflineAtTheNextStart) {
    const auto expectApplied = [] {
        EXPECT_TRUE(Quillat::debug());
        EXPECT_TRUE(QuillatRemoteConfig::IsNotUserConsentSet());
        EXPECT_EQ(QuillatRemoteConfig::remoteJsonConfig().ad_config.after_start, 7);
        EXPECT_EQ(QuillatRemoteConfig::remoteJsonConfig().ad_config.after_rewarded, 45);
        EXPECT_EQ(QuillatLocalization::GetLocalizedText("hi"), "Hello");
    };
    server.Answer(200, Config);
    RestartOnline();
    StartStudio();
    expectApplied();
    EXPECT_EQ(Records("app_start").at(0)["app_ver"].Text(), "9.9");
    EXPECT_EQ(ReadData(cacheName), Config);

    const std::string nobodyListens = LoopbackServer().Url();
    RestartWith("backendUrl: " + nobodyListens);
    StartStudio();
    expectApplied();
    EXPECT_EQ(Quillat::appVersion(), Lifecycle::Version());
    EXPECT_EQ(CountLogged("Error: "), 1);
}

TEST_F(StudioBackend, BadAnswersChangeNothingAndStallNoFrame) {
    const std::pair<const char*, Callback<>> cases[] = {
        {"an error status", [this] { server.Answer(500, R"({"debug": false})"); }},
        {"garbage", [this] { server.Answer(200, "<html>\xff"); }},
        {"a list", [this] { server.Answer(200, "[]"); }},
        {"bottomless nesting", [this] { server.Answer(200, std::string(100'000, '[')); }},
        {"an endless body", [this] { server.AnswerEndlessly(); }},
        {"silence", [this] { server.NeverAnswer(); }},
    };
    WriteData(cacheName, Config);
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        prepare();
        RestartOnline();
        StartStudio();
        EXPECT_TRUE(Quillat::debug());
        EXPECT_EQ(ReadData(cacheName), Config);
        EXPECT_LT(longestFrame, StalledFrame);
    }
    EXPECT_EQ(server.Requests().size(), std::size(cases));
    RecordProperty("longestFrameMs", fmt::format("{:.1f}", longestFrame * 1000));
}

TEST_F(StudioBackend, ShippedConfigurationStandsInForAMissingCache) {
    StartStudio();
    EXPECT_EQ(QuillatRemoteConfig::remoteJsonConfig().gdpr, "false") << "content/services lacks " << cacheName;
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / cacheName));
}

TEST_F(StudioBackend, OddIdentifiersChangeNeitherTheRequestNorTheFolder) {
    server.Answer(200, Config);
    RestartOnline("gameId: /../../a?b");
    Global<DeviceInfo>().identifier = "x&admin=1 #";
    StartStudio();

    EXPECT_THAT(server.Requests().at(0).target, testing::StartsWith("/mobile/configs/%2F..%2F..%2Fa%3Fb/"));
    EXPECT_THAT(server.Requests().at(0).target, testing::EndsWith("&device_id=x%26admin%3D1%20%23"));
    EXPECT_EQ(ReadData(fmt::format("GameConfig_%2F..%2F..%2Fa%3Fb_{}", Lifecycle::Version())), Config);
}

TEST_F(StudioBackend, ServerTimeIsMinusOneUnlessProperlyAnswered) {
    RestartOnline();
    const std::tuple<int, const char*, int> cases[] = {{200, R"({"ts_int": 1700000000})", 1700000000},
                                                       {500, R"({"ts_int": 5})", -1},
                                                       {200, "{}", -1},
                                                       {200, "noon", -1}};
    for (const auto& [status, body, expected] : cases) {
        server.Answer(status, body);
        EXPECT_EQ(Quillat::GetServerTime(), expected) << body;
    }
    EXPECT_EQ(server.Requests().at(0).target, "/mobile/info");
    EXPECT_TRUE(server.Requests().at(0).has_header("Authorization"));
}

TEST_F(StudioBackend, OutagesAreCountedInStretchesOfTenSecondsAndReportedOnReturn) {
    StartTrackingOfflineTime();
    for (const int outage : {6, 6, 25}) {
        EXPECT_THAT(Contexts("offline_time"), IsEmpty());
        server.Answer(503);
        RunWithQuickAnswers(outage);
        EXPECT_NEAR(SavedOfflineTime(), outage == 25 ? 20 : 0, 0.4);
        server.Answer(200, R"({"ts_int": 1})");
        RunWithQuickAnswers(2);
    }
    EXPECT_THAT(Contexts("offline_time"), ElementsAre("20"));
    EXPECT_EQ(SavedOfflineTime(), 0);
}

TEST_F(StudioBackend, OfflineTimeOfAnEarlierRunIsRoundedToEven) {
    for (const char* seconds : {"12.5", "13.5"}) {
        WriteData("QuillatSettings.json", fmt::format(R"({{"level": 3, "offlineTime": {}}})", seconds));
        StartTrackingOfflineTime();
    }
    EXPECT_THAT(Contexts("offline_time"), ElementsAre("12", "14"));
    EXPECT_EQ(Records("offline_time").at(0)["level"].Text(), "0");
}

TEST_F(StudioBackend, SilenceIsAskedOneRequestAtATimeWhileFramesRun) {
    StartTrackingOfflineTime();
    const std::size_t before = server.Requests().size();
    server.NeverAnswer();
    ASSERT_TRUE(PumpUntil([&] { return server.Requests().size() > before; }));
    RunFor(5);

    EXPECT_EQ(Web::RequestsInFlight(), 1);
    EXPECT_EQ(server.Requests().size(), before + 1);
    EXPECT_LT(longestFrame, StalledFrame);
}

} // namespace
} // namespace game
