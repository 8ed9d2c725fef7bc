#pragma once

#include "game/core/level/LevelType.h"

namespace game {

class ApplicationStateMachine;
class IAnalyticsService;
class ISaveLoadService;

/// How every exit leaves a level: the one being left counts as completed, and the next one loads.
void LeaveCompletedLevel(LevelType completed, LevelType next, ISaveLoadService& saveLoadService,
                         IAnalyticsService& analyticsService, ApplicationStateMachine& applicationStateMachine);

} // namespace game
