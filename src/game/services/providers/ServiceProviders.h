#pragma once

#include "game/services/providers/IAdMediation.h"
#include "game/services/providers/IAnalyticsSdk.h"
#include "game/services/providers/IAttributionSdk.h"
#include "game/services/providers/ICrashReporter.h"
#include "game/services/providers/IRemoteValueSource.h"
#include "game/services/providers/ISocialSdk.h"
#include "game/services/providers/IStoreReview.h"
#include "game/services/providers/IStudioPlugin.h"

namespace game {

/// What stands behind the studio's and the publisher's facades. It begins with the local providers; a phone build, or
/// a test, puts in its own before the game starts.
struct ServiceProviders {
    ServiceProviders();

    std::unique_ptr<IStudioPlugin> studioPlugin;
    std::unique_ptr<IRemoteValueSource> remoteValues;
    std::unique_ptr<IAdMediation> adMediation;
    std::unique_ptr<IAnalyticsSdk> analytics;
    std::unique_ptr<IAttributionSdk> attribution;
    std::unique_ptr<ISocialSdk> social;
    std::unique_ptr<ICrashReporter> crashReporter;
    std::unique_ptr<IStoreReview> storeReview;
};

inline ServiceProviders& Providers() {
    return Global<ServiceProviders>();
}

} // namespace game
