/*
 * Answers for the outside services by writing each call into the EventJournal and giving a fixed
 * result. The classes share nothing but that journal, and the only state kept between calls is the
 * social SDK's started flag. Only the crash reporter's dependency check makes its caller wait, for
 * the length of StartUpLatency.
 */
#include "game/services/local/JournalProviders.h"

#include "engine/content/Json.h"
#include "game/services/local/EventJournal.h"
#include "game/services/local/StartUpLatency.h"

namespace game {

void JournalStudioPlugin::Init(std::string_view /*bearerToken*/, std::string_view gameId) {
    // The bearer token is left out, and only the game's identifier is written.
    EventJournal::Record("studio", "Init", DataValue::Map().Set("gameId", gameId));
}

void JournalStudioPlugin::SendEvent(std::string_view eventName, std::string_view recordJson, std::string_view value) {
    // A record that parses is nested in the line as data, so its members stay readable as JSON.
    // Text that does not parse is kept whole as a string.
    const DataValue record = ParseJson(recordJson).value_or(recordJson);
    EventJournal::Record("studio", "SendEvent",
                         DataValue::Map().Set("name", eventName).Set("record", record).Set("value", value));
}

void JournalStudioPlugin::ShowRatePopup() {
    EventJournal::Record("studio", "showRatePopup");
}

void JournalStudioPlugin::DetermineAdvertisingInfo() {
    EventJournal::Record("studio", "determineAdvertisingInfo");
}

void JournalAnalyticsSdk::Initialize() {
    EventJournal::Record("analytics", "Initialize");
}

void JournalAnalyticsSdk::SendDesignEvent(std::string_view name, std::optional<float> value,
                                          const DataValue& customFields) {
    DataValue arguments = DataValue::Map().Set("name", name);
    // An absent value leaves its key out, so a reader can tell no value from a value of 0. Null
    // fields are left out in the same way.
    if (value) arguments.Set("value", *value);
    if (!customFields.IsNull()) arguments.Set("fields", customFields);
    EventJournal::Record("analytics", "SendDesignEvent", arguments);
}

void JournalAnalyticsSdk::SendProgressionEvent(ProgressionStatus status, std::string_view name,
                                               std::optional<int> score) {
    DataValue arguments = DataValue::Map().Set("name", name).Set("status", EnumName(status));
    if (score) arguments.Set("score", *score);
    EventJournal::Record("analytics", "SendProgressionEvent", arguments);
}

std::optional<Attribution> JournalAttributionSdk::CurrentAttribution() {
    EventJournal::Record("attribution", "CurrentAttribution");
    // The members not named here keep their defaults, which are empty texts and a cost of 0.
    return Attribution{.network = "Organic", .trackerName = "Organic"};
}

void JournalAttributionSdk::RecordEvent(std::string_view token, const DataValue& partnerParameters) {
    EventJournal::Record("attribution", "RecordEvent",
                         DataValue::Map().Set("event", token).Set("parameters", partnerParameters));
}

void JournalSocialSdk::Initialize(Callback<> onComplete, Callback<void(bool)> /*onGameShown*/) {
    EventJournal::Record("social", "Initialize");
    // Set before the callback runs, because SocialSdkHelper::InitCallback asks IsInitialized first
    // and would otherwise log a failure and skip the activation report.
    isInitialized = true;
    onComplete();
}

void JournalSocialSdk::ReportAppActivation() {
    EventJournal::Record("social", "ReportAppActivation");
}

Task<DependencyStatus> JournalCrashReporter::CheckDependencies() {
    EventJournal::Record("crashes", "CheckDependencies");
    // The call is recorded before the wait, so the time in its line is not that of the answer.
    co_await StartUpLatency();
    co_return DependencyStatus::Available;
}

void JournalCrashReporter::SetCollectionEnabled(bool enabled) {
    EventJournal::Record("crashes", "SetCollectionEnabled", DataValue::Map().Set("enabled", enabled));
}

Task<std::optional<ReviewInformation>> JournalStoreReview::RequestReview() {
    EventJournal::Record("review", "RequestReview");
    // The ticket serves only to be handed back to LaunchReview, which records it and does not
    // check it.
    co_return ReviewInformation{"local"};
}

Task<bool> JournalStoreReview::LaunchReview(ReviewInformation information) {
    EventJournal::Record("review", "LaunchReview", DataValue::Map().Set("ticket", information.ticket));
    co_return true;
}

} // namespace game
