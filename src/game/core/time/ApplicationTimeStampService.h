#pragma once

#include "engine/platform/Clock.h"
#include "game/Prelude.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/core/time/GameTimer.h"

namespace game {

/// Notes the local time in the save every twenty seconds and at quit, so that the next run can tell how long the
/// player was away. The previous run's stamp stays in place for the first twenty seconds.
class ApplicationTimeStampService final : public Object {
public:
    explicit ApplicationTimeStampService(ISaveLoadService& saveLoadService);

    void Init();
    void SaveTimeStamp();

    /// Such as "12/18/2026 20:30:15".
    static std::string FormatTimeStamp(LocalTime time);
    /// Reads what `FormatTimeStamp` writes; nothing for any other text.
    static std::optional<LocalTime> ParseTimeStamp(std::string_view text);

private:
    static constexpr int UpdateInterval = 20;

    void RunTimer();
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnTimeIsOver();
    void Quitting();

    ISaveLoadService* _saveLoadService;
    GameTimer _gameTimer;
};

} // namespace game
