#pragma once

#include "game/Prelude.h"

namespace game {

enum class FacultyType;

/// The game's one entry point for analytics. Every report is fire-and-forget.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void SendAttributionLevelEvent() = 0;
    virtual void StartStageEvent() = 0;
    virtual void CompleteStageEvent() = 0;
    virtual void TileOpened(int tileIndex) = 0;

    // These three also report the saved total of watched advertisements, which the caller counts up itself.
    virtual void RewardAdWatched(std::string_view resourceType, std::string_view resourcesCount,
                                 std::string_view id) = 0;
    virtual void RewardAdWatched(std::string_view sourceName) = 0;
    virtual void FacultyChangeRW(FacultyType facultyType) = 0;
};

} // namespace game
