#pragma once

#include "game/Prelude.h"
#include "game/core/loading/ILoadingScreenService.h"

namespace game {

/// Hands each request to the loading screen that the start-up scene brought.
class LoadingScreenService final : public ILoadingScreenService, public Object {
public:
    void SetBehaviourInstance(LoadingScreenBehaviour& behaviour) override;
    void ShowSceneLoadingScreenInstantly(LoadingScreenType type) override;
    Task<> ShowSceneLoadingScreenSmoothly(LoadingScreenType type) override;
    void HideSceneLoadingScreenInstantly() override;
    Task<> HideSceneLoadingScreenSmoothly() override;
    bool IsHidden() const override;

private:
    Ref<LoadingScreenBehaviour> _loadingScreenBehaviour;
};

} // namespace game
