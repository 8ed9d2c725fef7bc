/*
 * Chains countdowns to keep a stamp of the local time in the save data: Init starts the first and
 * subscribes, each expiry writes a stamp and starts the next, and quitting writes the last.
 * FormatTimeStamp and ParseTimeStamp are the two directions of one text format, so a change to
 * either needs the same change in the other. The save data is asked for anew at each stamp, not
 * held between them.
 */
#include "game/core/time/ApplicationTimeStampService.h"

#include "engine/app/Lifecycle.h"

namespace game {

ApplicationTimeStampService::ApplicationTimeStampService(ISaveLoadService& saveLoadService)
    : _saveLoadService(&saveLoadService) {}

void ApplicationTimeStampService::Init() {
    RunTimer();
    SubscribeEvents();
}

void ApplicationTimeStampService::SaveTimeStamp() {
    _saveLoadService->Data().AnalyticsData.ApplicationTimeStamp.SetValue(FormatTimeStamp(Global<Clock>().LocalNow()));
}

std::string ApplicationTimeStampService::FormatTimeStamp(LocalTime time) {
    const auto [year, month, day, hour, minute, second] = CalendarTime::From(time);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", month, day, year, hour, minute, second);
}

std::optional<LocalTime> ApplicationTimeStampService::ParseTimeStamp(std::string_view text) {
    CalendarTime time;
    char slash1 = 0, slash2 = 0, colon1 = 0, colon2 = 0;
    int length = 0;
    // sscanf needs a terminating zero, which a string_view need not have.
    const std::string copy(text);
    const int read =
        std::sscanf(copy.c_str(), "%2d%c%2d%c%4d %2d%c%2d%c%2d%n", &time.month, &slash1, &time.day, &slash2, &time.year,
                    &time.hour, &colon1, &time.minute, &colon2, &time.second, &length);
    // %n is not counted as a conversion, so a full match reads 10; for "12/18/2026 20:30:15" it
    // sets length to 19. The size comparison turns away trailing text, and %c takes any character,
    // so the separators are compared here.
    if (read != 10 || length != static_cast<int>(copy.size()) || slash1 != '/' || slash2 != '/' || colon1 != ':' ||
        colon2 != ':')
        return std::nullopt;
    return time.ToLocalTime();
}

void ApplicationTimeStampService::RunTimer() {
    _gameTimer.StartTimer(UpdateInterval);
}

void ApplicationTimeStampService::SubscribeEvents() {
    _gameTimer.OnTimeIsOver.Subscribe(*this, &ApplicationTimeStampService::OnTimeIsOver);
    Global<Lifecycle>().OnQuitting.Subscribe(*this, &ApplicationTimeStampService::Quitting);
}

void ApplicationTimeStampService::UnsubscribeEvents() {
    _gameTimer.OnTimeIsOver.Unsubscribe(*this);
    Global<Lifecycle>().OnQuitting.Unsubscribe(*this);
}

void ApplicationTimeStampService::OnTimeIsOver() {
    SaveTimeStamp();
    RunTimer();
}

void ApplicationTimeStampService::Quitting() {
    _gameTimer.Dispose();
    SaveTimeStamp();
    UnsubscribeEvents();
}

} // namespace game
