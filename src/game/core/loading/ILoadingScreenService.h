#pragma once

#include "game/Prelude.h"
#include "game/core/loading/LoadingScreenType.h"

namespace game {

class LoadingScreenBehaviour;

/// Covers the game while it loads. The screen blocks touches from the start of a show to the start of a hide.
class ILoadingScreenService {
public:
    virtual ~ILoadingScreenService() = default;

    /// Called once, at start-up.
    virtual void SetBehaviourInstance(LoadingScreenBehaviour& behaviour) = 0;

    virtual void ShowSceneLoadingScreenInstantly(LoadingScreenType type) = 0;
    virtual Task<> ShowSceneLoadingScreenSmoothly(LoadingScreenType type) = 0;
    virtual void HideSceneLoadingScreenInstantly() = 0;
    virtual Task<> HideSceneLoadingScreenSmoothly() = 0;

    /// True when nothing of the screen is left to see, and it is not on its way in.
    virtual bool IsHidden() const = 0;
};

} // namespace game
