/*
 * Forwards each request to the behaviour given to `SetBehaviourInstance`, which has to be called
 * before the first show or hide. A show sets the look first, so the right picture is in place when
 * the fade begins.
 */
#include "game/core/loading/LoadingScreenService.h"

#include "game/core/loading/LoadingScreenBehaviour.h"

namespace game {

void LoadingScreenService::SetBehaviourInstance(LoadingScreenBehaviour& behaviour) {
    _loadingScreenBehaviour = behaviour;
}

void LoadingScreenService::ShowSceneLoadingScreenInstantly(LoadingScreenType type) {
    _loadingScreenBehaviour->SetLoadingScreen(type);
    _loadingScreenBehaviour->ShowSceneLoadingScreenInstantly();
}

Task<> LoadingScreenService::ShowSceneLoadingScreenSmoothly(LoadingScreenType type) {
    _loadingScreenBehaviour->SetLoadingScreen(type);
    co_await _loadingScreenBehaviour->ShowSceneLoadingScreenSmoothly();
}

void LoadingScreenService::HideSceneLoadingScreenInstantly() {
    _loadingScreenBehaviour->HideSceneLoadingScreenInstantly();
}

Task<> LoadingScreenService::HideSceneLoadingScreenSmoothly() {
    co_await _loadingScreenBehaviour->HideSceneLoadingScreenSmoothly();
}

bool LoadingScreenService::IsHidden() const {
    // With no behaviour there is no screen to see, so the answer is true and the question can be
    // asked before start-up has set one.
    return !_loadingScreenBehaviour || _loadingScreenBehaviour->IsHidden();
}

} // namespace game
