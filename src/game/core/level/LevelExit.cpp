/*
 * Records the finished level in the save data, reports the stage as complete, then enters the game
 * state for the next level. The record is set before the change of state begins.
 */
#include "game/core/level/LevelExit.h"

#include "game/core/application/ApplicationStateMachine.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/services/analytics/IAnalyticsService.h"

namespace game {

void LeaveCompletedLevel(LevelType completed, LevelType next, ISaveLoadService& saveLoadService,
                         IAnalyticsService& analyticsService, ApplicationStateMachine& applicationStateMachine) {
    saveLoadService.Data().QuestsData.LastCompleteLevel.SetValue(completed);
    analyticsService.CompleteStageEvent();
    applicationStateMachine.Enter<GameState>(next, LoadingScreenType::Default);
}

} // namespace game
