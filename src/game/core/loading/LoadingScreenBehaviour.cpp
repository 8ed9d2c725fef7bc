/*
 * Sets the look of the loading screen, and pairs each show or hide with a switch of the canvas
 * group's input. The switch comes before the call to the animator, so a smooth hide lets touches
 * through while the picture is still fading. The animator also switches the canvas group that it
 * finds on its own node.
 */
#include "game/core/loading/LoadingScreenBehaviour.h"

namespace game {

void LoadingScreenBehaviour::Describe(Fields& fields) {
    fields.Required("loadingScreenAnimator", loadingScreenAnimator);
    fields.Required("backgroundImage", backgroundImage);
    fields.Required("defaultSprite", defaultSprite);
}

void LoadingScreenBehaviour::SetLoadingScreen(LoadingScreenType type) {
    const bool isBlack = type == LoadingScreenType::Black;
    // Black drops the sprite and colours the bare image; white leaves the sprite's own colours
    // unchanged.
    backgroundImage->SetSprite(isBlack ? nullptr : defaultSprite);
    backgroundImage->SetColor(isBlack ? Color::Black() : Color::White());
    // What stands on the picture, such as the title, is part of it.
    for (Node* part : backgroundImage->GetNode().Children()) part->SetActive(!isBlack);
}

void LoadingScreenBehaviour::ShowSceneLoadingScreenInstantly() {
    EnableCanvasGroup();
    loadingScreenAnimator->ShowInstantly();
}

Task<> LoadingScreenBehaviour::ShowSceneLoadingScreenSmoothly() {
    EnableCanvasGroup();
    co_await loadingScreenAnimator->ShowSmoothly();
}

void LoadingScreenBehaviour::HideSceneLoadingScreenInstantly() {
    DisableCanvasGroup();
    loadingScreenAnimator->HideInstantly();
}

Task<> LoadingScreenBehaviour::HideSceneLoadingScreenSmoothly() {
    DisableCanvasGroup();
    co_await loadingScreenAnimator->HideSmoothly();
}

void LoadingScreenBehaviour::OnWake() {
    // The show and hide methods use this group, so they can run only after the component has
    // woken.
    _canvasGroup = RequireComponent<CanvasGroup>();
}

void LoadingScreenBehaviour::EnableCanvasGroup() {
    _canvasGroup->SetTakesInput(true);
}

void LoadingScreenBehaviour::DisableCanvasGroup() {
    _canvasGroup->SetTakesInput(false);
}

REGISTER_COMPONENT(LoadingScreenBehaviour);

} // namespace game
