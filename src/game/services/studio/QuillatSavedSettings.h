#pragma once

#include "game/services/studio/QuillatPrelude.h"

namespace QuillatSpace {

/// Where the install came from, as every event reports it.
struct QuillatInstallSource {
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
};

/// What the SDK remembers between runs: `QuillatSettings.json` in the data folder.
struct QuillatSavedSettings : QuillatInstallSource {
    /// The defaults when the file is missing or damaged.
    static QuillatSavedSettings Load();
    /// A failure is only logged.
    void Save() const;
    void Describe(Fields& fields);

    std::string deviceId;
    /// Seconds without the backend that it has not been told of yet.
    float offlineTime = 0;
    int level = 0;
    int stage = 0;
    bool trackingPopupShown = false;
    bool registeredSKAD = false;
};

} // namespace QuillatSpace
