#pragma once

#include "game/services/studio/QuillatRemoteJSONConfig.h"
#include "game/services/studio/QuillatSavedSettings.h"

namespace QuillatSpace {

class QuillatManager;

/// What the SDK's classes share for one run of the application.
struct QuillatState {
    static QuillatState& Get() { return Global<QuillatState>(); }

    Ref<QuillatManager> instance;
    bool initStarted = false;
    /// Start-up has finished. Until then events are dropped.
    bool initialized = false;

    QuillatSavedSettings quillatSavedSettings;
    RemoteGameConfig remoteConfig;

    /// The version that events report: the application's, unless the backend names another.
    std::string appVersion;
    std::string device;
    std::string deviceIDFA;
    std::string deviceOS;

    std::string trackingPopupStatus;
    std::string FCMTokenFromIos;

    bool _level_started = false;
    bool _stage_started = false;
};

} // namespace QuillatSpace
