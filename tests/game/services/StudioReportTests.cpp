#include "engine/canvas/Text.h"
#include "engine/content/Json.h"
#include "engine/platform/DeviceInfo.h"
#include "game/services/ServicesTest.h"
#include "game/services/local/JournalProviders.h"
#include "game/services/studio/Quillat.h"
#include "game/services/studio/QuillatManager.h"

namespace game {
namespace {

using namespace QuillatSpace;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StudioAttribution : public ServicesTest {
protected:
    struct ScriptedSdk : JournalAttributionSdk {
        std::optional<Attribution> CurrentAttribution() override {
            polls.push_back(RoundToInt(Time::Realtime()));
            return answer;
        }
        std::optional<Attribution> answer;
        std::vector<int> polls;
    };

    ScriptedSdk& StartPolling(std::optional<Attribution> answer, std::string_view id = "on") {
        WriteData(cacheName, fmt::format(R"({{"game_settings": {{"adjust_id": "{}"}}}})", id));
        Restart();
        auto sdk = std::make_unique<ScriptedSdk>();
        ScriptedSdk& scripted = *sdk;
        scripted.answer = std::move(answer);
        Providers().attribution = std::move(sdk);
        StartStudio();
        RunFor(6);
        return scripted;
    }
};

TEST_F(StudioAttribution, PollsLessAndLessOftenThenReportsOnceAndRemembers) {
    const Attribution found{.adid = "id",
                            .network = "net",
                            .adgroup = "group",
                            .campaign = "camp",
                            .creative = "art",
                            .trackerToken = "tok",
                            .costAmount = 0.5};
    EXPECT_THAT(StartPolling(found, "").polls, IsEmpty());

    ScriptedSdk& sdk = StartPolling(std::nullopt);
    RunFor(110);
    sdk.answer = found;
    RunFor(90);
    EXPECT_THAT(sdk.polls, ElementsAre(5, 10, 20, 35, 55, 80, 110, 140));
    EXPECT_THAT(Contexts("conversion_data"),
                ElementsAre(R"({"adid":"id","network":"net","adgroup":"group","campaign":"camp","creative":"art",)"
                            R"("clickLabel":"","trackerName":"","trackerToken":"tok","costType":"","costAmount":0.5,)"
                            R"("costCurrency":"","fbInstallReferrer":"","tryCount":7})"));
    EXPECT_EQ(Records("conversion_data").at(0)["source"].Text(), "");
    EXPECT_THAT(
        ReadData("QuillatSettings.json"),
        HasSubstr(
            R"("source":"net","campaign":"camp","creative":"art","tracker":"tok","externalDeviceId":"id","sourceAppId":"group")"));

    StartPolling(found);
    EXPECT_EQ(Contexts("conversion_data").size(), 1u);
}

TEST_F(StudioAttribution, TakesAReferrerOverTheNetworkUnlessItIsGarbage) {
    StartPolling(Attribution{.network = "net", .fbInstallReferrer = "{oops"});
    EXPECT_THAT(Contexts("conversion_data"), IsEmpty());

    StartPolling(
        Attribution{.network = "net", .fbInstallReferrer = R"({"fb_install_referrer_publisher_platform": "unknown",
        "fb_install_referrer_campaign_group_name": "c", "fb_install_referrer_adgroup_name": "g"})"});
    EXPECT_THAT(ReadData("QuillatSettings.json"), HasSubstr(R"("source":"fb_unknown","campaign":"c","creative":"g")"));

    QuillatManager::SendConversionData(DataValue::Map().Set("af_status", "Organic"), "text");
    EXPECT_THAT(ReadData("QuillatSettings.json"), HasSubstr(R"("source":"Organic","campaign":"c")"));
}

using StudioAdReports = ServicesTest;

TEST_F(StudioAdReports, ContextsKeepTheirOddBlanksAndSurviveQuotes) {
    StartStudio();
    const AdError error{AdErrorCode::NoFill, "said \"no\"\n"};
    const AdWaterfall waterfall{
        "Fall", 40, {{"A\\", AdLoadState::Failed, 30, error}, {"\"B\"", AdLoadState::Loaded, 10}}};
    Providers().adMediation->OnLoaded.Raise({.adUnitIdentifier = "unit",
                                             .networkName = "\"B\"",
                                             .networkPlacement = "np",
                                             .creativeIdentifier = "cr",
                                             .placement = "p",
                                             .revenue = 0.00002,
                                             .waterfall = waterfall});
    Providers().adMediation->OnLoadFailed.Raise({AdFormat::Banner, error, waterfall});

    EXPECT_THAT(Contexts("int_loaded"),
                ElementsAre(R"({"waterfall_info_name": " Fall", "waterfall_info_latency": "40", "network": "\"B\"", )"
                            R"("ad_unit_identifier": " unit" , "network_placement":"np", "creative_identifier":"cr", )"
                            R"("placement": "p", "revenue_cpm": "2"})"));
    EXPECT_THAT(
        Contexts("banner_not_loaded"),
        ElementsAre(
            R"({"error_info": "NoFill: said \"no\"\n", "waterfall_info_name": " Fall", "waterfall_info_latency": "40" })"));
    EXPECT_THAT(
        Contexts("waterfall_info_int_loaded"),
        ElementsAre(R"([{"network_name":"A\\","ad_load_state":"Failed", "latency":"30", "error_code":"NoFill", )"
                    R"("error_message":"said \"no\"\n"},{"network_name":"\"B\"","ad_load_state":"Loaded", )"
                    R"("latency":"10", "error_code":"", "error_message":""}])"));
}

TEST_F(StudioAdReports, EachFormatHasItsOwnEvents) {
    StartStudio();
    ClearJournal();
    IAdMediation& mediation = *Providers().adMediation;
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
        const AdDetails ad{.format = format, .networkName = "N", .revenue = 0.5};
        mediation.OnLoadFailed.Raise({format});
        mediation.OnLoaded.Raise(ad);
        mediation.OnDisplayed.Raise(ad);
        mediation.OnRevenuePaid.Raise(ad);
        if (format == AdFormat::Rewarded) mediation.OnRewardEarned.Raise(ad);
    }

    std::string table;
    for (const DataValue& line : Calls("SendEvent")) {
        table += line["name"].Text();
        for (const char* key : {"placement", "ad_network", "revenue", "batch_mode"})
            table += "|" + line["record"][key].Text();
        table += "\n";
    }
    EXPECT_EQ(table, R"(int_not_loaded|||0|true
waterfall_info_int_not_loaded|||0|true
int_loaded||N|0.5|true
waterfall_info_int_loaded|||0|true
int_shown|interstitial_placement|N|0.5|false
int_paid|interstitial_placement|N|0.5|false
rew_not_loaded|||0|true
waterfall_info_rew_not_loaded|||0|true
rew_loaded||N|0.5|true
waterfall_info_rew_loaded|||0|true
rew_paid|rewarded_placement|N|0.5|false
rew_shown|rewarded_placement|N|0.5|false
banner_not_loaded|||0|true
waterfall_info_banner_not_loaded|||0|true
banner_shown|banner|N|0.5|true
banner_paid|banner|N|0.5|true
)");
}

class StudioLocalization : public ServicesTest {
protected:
    void StartIn(std::string language) {
        WriteData(cacheName, R"({"localization": [
            {"code": "hi", "en": "Replaced", "fr": "Salut"},
            {"code": "hi", "en": "Hello", "ru": "Привет", "hi": "Namaste", "jp": "Konnichiwa", "zh": "Ni hao"},
            {"code": "count", "en": "{1} of {2}\\n\\t{1}"}]})");
        Restart();
        Global<DeviceInfo>().language = std::move(language);
        StartStudio();
    }
};

TEST_F(StudioLocalization, FollowsTheDeviceAndFallsBackToEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {"ja", "Konnichiwa"}, {"hi", "Namaste"}, {"fr", "Hello"}, {"", "Hello"}, {"pl", "Hello"}};
    for (const auto& [language, expected] : cases) {
        StartIn(language);
        EXPECT_EQ(QuillatManager::GetLocalizedText("hi"), expected) << language;
    }
    EXPECT_EQ(CountLogged("Lanugage: Polish is not supported! Changing to English!"), 1);

    QuillatManager::OverrideLanguage(QuillatLanguages::ChineseSimplified);
    EXPECT_EQ(QuillatManager::GetLocalizedText("hi"), "Ni hao");
    EXPECT_EQ(QuillatManager::GetLocalizedText("count", {"5{1}"}), "5{1} of {2}\n\t5{1}");
    EXPECT_EQ(QuillatManager::GetLocalizedText("bye"), "NOT FOUND[bye]");
}

TEST_F(StudioLocalization, TextComponentChangesCaseAndKeepsItsTextForAnUnknownKey) {
    StartIn("ru");
    Load(R"(
- {name: Known, Text: {}, QuillatLocalizationText: {key: hi, textTransformation: ToUpper}}
- {name: Unknown, Text: {text: Goodbye}, QuillatLocalizationText: {key: bye, textTransformation: ToLower}}
)");
    Step();
    EXPECT_EQ(Find<Text>("Known").GetText(), "ПРИВЕТ");
    EXPECT_EQ(Find<Text>("Unknown").GetText(), "goodbye");
}

} // namespace
} // namespace game
