/*
 * Polls the backend's clock to learn whether it can be reached, and turns failed polls into a
 * saved total of offline seconds. Each answer goes to one of two handlers, which share
 * `_startTime`: a failure opens or extends a stretch, a success closes it. The total lives in the
 * saved settings, so it outlasts a restart until it is reported.
 */
#include "game/services/studio/QuillatOfflineManager.h"

#include "game/services/studio/Quillat.h"
#include "game/services/studio/QuillatServerManager.h"
#include "game/services/studio/QuillatState.h"

namespace QuillatSpace {
namespace {

constexpr float TickPause = 1;

} // namespace

void QuillatOfflineManager::StartTracking() {
    // Two loops would work on the same `_startTime`, so the old one has to stop first.
    CancelOfflineTask();
    QuillatOfflineManager& manager = Global<QuillatOfflineManager>();
    manager.StartTask(manager.Track());
}

void QuillatOfflineManager::CancelOfflineTask() {
    if (QuillatOfflineManager* manager = FindGlobal<QuillatOfflineManager>()) manager->StopTasks();
}

Task<> QuillatOfflineManager::Track() {
    while (true) {
        // A tick counts from its question, so that the wait for a time-out is neither lost nor counted twice.
        const double tickTime = Time::Realtime();
        if (co_await QuillatServerManager::RequestServerTime() == QuillatServerManager::NoTime) {
            OnUnreachable(tickTime);
        } else {
            OnReachable();
        }
        co_await DelayRealtime(TickPause);
    }
}

void QuillatOfflineManager::OnReachable() {
    _startTime.reset();
    QuillatSavedSettings& settings = QuillatState::Get().quillatSavedSettings;
    if (settings.offlineTime == 0) return;

    Quillat::SendEvent("offline_time", 0, 0, std::to_string(RoundToInt(settings.offlineTime)));
    settings.offlineTime = 0;
    settings.Save();
}

void QuillatOfflineManager::OnUnreachable(double tickTime) {
    // With failed ticks at 0, 4, 8 and 12 s, the first three add nothing. The fourth adds 12 and
    // starts the next stretch at 12, so no second is added twice.
    if (!_startTime) _startTime = tickTime;
    const auto elapsed = static_cast<float>(tickTime - *_startTime);
    if (elapsed < WaitForSecounds) return;

    QuillatSavedSettings& settings = QuillatState::Get().quillatSavedSettings;
    settings.offlineTime += elapsed;
    settings.Save();
    _startTime = tickTime;
}

} // namespace QuillatSpace
