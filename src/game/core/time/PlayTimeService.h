#pragma once

#include "game/Prelude.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/core/time/GameTimer.h"

namespace game {

/// Counts play time in steps of thirty seconds, in the save and for analytics. The step under way at quit counts in
/// full.
class PlayTimeService final : public Object {
public:
    explicit PlayTimeService(ISaveLoadService& saveLoadService);

    void Initialize();

private:
    static constexpr int UpdateInterval = 30;

    void RunTimer();
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnTimeIsOver();
    void SavePlayTime();
    void Quitting();

    ISaveLoadService* _saveLoadService;
    GameTimer _gameTimer;
    int _playTime = 0;
};

} // namespace game
