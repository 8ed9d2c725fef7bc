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
