/*
 * Declares the component between the loading screen service and the animator: it owns the look and
 * the input switch, and leaves fades and loops to the animator.
 */
#pragma once

#include "game/Prelude.h"
#include "game/core/loading/LoadingScreenAnimator.h"
#include "game/core/loading/LoadingScreenType.h"

namespace game {

/// The loading screen's canvas: its look, and whether it blocks touches.
class LoadingScreenBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;

    // Changes the look only. It neither shows the screen nor switches input, so it belongs before
    // a show.
    void SetLoadingScreen(LoadingScreenType type);

    void ShowSceneLoadingScreenInstantly();
    Task<> ShowSceneLoadingScreenSmoothly();
    void HideSceneLoadingScreenInstantly();
    Task<> HideSceneLoadingScreenSmoothly();

    bool IsHidden() const { return loadingScreenAnimator->IsHidden(); }

private:
    void OnWake() override;

    void EnableCanvasGroup();
    void DisableCanvasGroup();

    Ref<LoadingScreenAnimator> loadingScreenAnimator;
    Ref<Image> backgroundImage;
    Asset<Sprite> defaultSprite;

    Ref<CanvasGroup> _canvasGroup;
};

} // namespace game
