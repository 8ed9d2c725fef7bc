#include "game/services/publisher/JVModules.h"

#include "game/services/providers/ServiceProviders.h"
#include "game/services/publisher/JVMediationModule.h"
#include "game/services/publisher/JVRemoteConfigModule.h"
#include "game/services/publisher/JVServicesDependencyChecker.h"

namespace Jolvane {
namespace {

/// The pacing of advertisements is read from the remote values, so those come first.
Task<> InitializeInOrder() {
    co_await JVRemoteConfigModule::Instance()->Initialize();
    co_await JVMediationModule::Instance()->Initialize();
}

} // namespace

void StartModules() {
    game::Providers().analytics->Initialize();
    Template::Load("JVNoInternetCheck").Instantiate().SurviveSceneLoads();

    JVServicesDependencyChecker& checker = JVServicesDependencyChecker::Instance();
    checker.StartTask(checker.Check());
    JVRemoteConfigModule::Instance()->StartTask(InitializeInOrder());
}

} // namespace Jolvane
