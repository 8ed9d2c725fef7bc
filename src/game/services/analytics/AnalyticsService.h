#pragma once

#include "game/core/save/ISaveLoadService.h"
#include "game/services/analytics/IAnalyticsService.h"

namespace game {

/// Turns the game's reports into events: levels go to the studio, and the rest to the analytics SDK.
class AnalyticsService final : public IAnalyticsService {
public:
    explicit AnalyticsService(ISaveLoadService& saveLoadService) : _saveLoadService(&saveLoadService) {}

    void Initialize() override;
    void SendAttributionLevelEvent() override {}
    void StartStageEvent() override;
    void CompleteStageEvent() override;
    void TileOpened(int tileIndex) override;
    void RewardAdWatched(std::string_view resourceType, std::string_view resourcesCount, std::string_view id) override;
    void RewardAdWatched(std::string_view sourceName) override;
    void FacultyChangeRW(FacultyType facultyType) override;

    // The bar of timed missions. A mission goes by its sequence number.
    static void ChallengeBarTutorialStart();
    static void ChallengeBarTutorialComplete();
    static void ChallengeBarMissionComplete(int sequenceNumber, int timeLeft);
    static void ChallengeBarStart(int sequenceNumber);
    static void ChallengeBarComplete(int sequenceNumber);
    static void ChallengeBarFail(int sequenceNumber);

private:
    int CurrentLevelNumber() const;
    void SendTotalRwEvent() const;

    ISaveLoadService* _saveLoadService;
};

} // namespace game
