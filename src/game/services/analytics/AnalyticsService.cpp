/*
 * Turns moments of the game into analytics events. Level starts and completions go to Quillat;
 * tiles, advertisements, faculty changes and the challenge bar go to the provider's SDK. The level
 * number and the advertisement total are read from the save at the moment of sending, so the save
 * must be up to date before a call.
 */
#include "game/services/analytics/AnalyticsService.h"

#include "game/progression/faculties/FacultyType.h"
#include "game/services/analytics/SocialSdkHelper.h"
#include "game/services/providers/ServiceProviders.h"
#include "game/services/studio/Quillat.h"

namespace game {
namespace {

/// This very word, not the level's name: the reports that read these events know them by it.
constexpr std::string_view CurrentLevelName = "CurrentLevel";
constexpr std::string_view TutorialProgression = "ChallengeBar_Tutorial";
constexpr std::string_view MissionProgression = "ChallengeBar_Status";

// Looked up at each call rather than kept. The provider must be set before the first event, since
// it is dereferenced here.
IAnalyticsSdk& Sdk() {
    return *Providers().analytics;
}

} // namespace

void AnalyticsService::Initialize() {
    Sdk().Initialize();
    SocialSdkHelper::Initialize();
}

void AnalyticsService::StartStageEvent() {
    QuillatSpace::Quillat::LevelStart(CurrentLevelNumber(), "");
    Log::Info("Level start event (level: {};)", CurrentLevelNumber());
}

void AnalyticsService::CompleteStageEvent() {
    QuillatSpace::Quillat::LevelComplete(CurrentLevelNumber(), "");
    Log::Info("Level complete event (level: {};)", CurrentLevelNumber());
}

void AnalyticsService::TileOpened(int tileIndex) {
    // The index travels as the event's value, so every tile shares the name "CurrentLevel Open
    // Tile".
    Sdk().SendDesignEvent(fmt::format("{} Open Tile", CurrentLevelName), static_cast<float>(tileIndex));
}

void AnalyticsService::RewardAdWatched(std::string_view resourceType, std::string_view resourcesCount,
                                       std::string_view id) {
    // Type Gold, count 50 and id 3 give CurrentLevel_Gold_50_ID3. The other overload puts REWARD_
    // in front and also sends the total, so it must not be sent here again.
    RewardAdWatched(fmt::format("{}_{}_{}_ID{}", CurrentLevelName, resourceType, resourcesCount, id));
}

void AnalyticsService::RewardAdWatched(std::string_view sourceName) {
    Sdk().SendDesignEvent(fmt::format("REWARD_{}", sourceName));
    SendTotalRwEvent();
}

// Its name has no REWARD_ prefix, so it does not go through RewardAdWatched and has to send the
// total itself.
void AnalyticsService::FacultyChangeRW(FacultyType facultyType) {
    Sdk().SendDesignEvent(fmt::format("RW_FacultyChange_{}", EnumName(facultyType)));
    SendTotalRwEvent();
}

void AnalyticsService::ChallengeBarTutorialStart() {
    Sdk().SendProgressionEvent(ProgressionStatus::Start, TutorialProgression);
}

void AnalyticsService::ChallengeBarTutorialComplete() {
    Sdk().SendProgressionEvent(ProgressionStatus::Complete, TutorialProgression);
}

void AnalyticsService::ChallengeBarMissionComplete(int sequenceNumber, int timeLeft) {
    // The event has no single value, hence the nullopt; both numbers go along as named data.
    Sdk().SendDesignEvent("ChallengeBar_CompleteMission", std::nullopt,
                          DataValue::Map().Set("MissionNumber", sequenceNumber).Set("TimeLeft", timeLeft));
}

// Start, complete and fail share one progression name, so the sequence number must be the same in
// all three for them to describe one mission.
void AnalyticsService::ChallengeBarStart(int sequenceNumber) {
    Sdk().SendProgressionEvent(ProgressionStatus::Start, MissionProgression, sequenceNumber);
}

void AnalyticsService::ChallengeBarComplete(int sequenceNumber) {
    Sdk().SendProgressionEvent(ProgressionStatus::Complete, MissionProgression, sequenceNumber);
}

void AnalyticsService::ChallengeBarFail(int sequenceNumber) {
    Sdk().SendProgressionEvent(ProgressionStatus::Fail, MissionProgression, sequenceNumber);
}

int AnalyticsService::CurrentLevelNumber() const {
    return static_cast<int>(_saveLoadService->Data().GameData.CurrentLevel.Value());
}

void AnalyticsService::SendTotalRwEvent() const {
    // Reads the running total without raising it. The advertisement just watched is included only
    // if the save counted it before this call.
    const int total = _saveLoadService->Data().AnalyticsData.TotalRewardAdWatched.Value();
    Sdk().SendDesignEvent("TotalWatchedRW", static_cast<float>(total));
}

} // namespace game
