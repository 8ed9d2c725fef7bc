/*
 * Forwards each request to the fader chosen on waking and switches input blocking on the canvas
 * group to match. Blocking begins as soon as a show is asked for.
 */
#include "game/core/presentation/faders/SceneFaderContoller.h"

namespace game {

void SceneFaderContoller::Describe(Fields& fields) {
    fields.Optional("iosFader", iosFader);
    fields.Optional("androidFader", androidFader);
}

void SceneFaderContoller::OnWake() {
    canvasGroup = GetComponent<CanvasGroup>();
    fader = androidFader;
}

void SceneFaderContoller::Show() {
    if (!IsUsable()) return;
    fader->Show({});
    canvasGroup->SetBlocksInput(true);
}

void SceneFaderContoller::Hide() {
    if (!IsUsable()) return;
    // Input is freed only when the fade has ended. The group is captured by itself and tested
    // again, as it may be gone by then.
    fader->Hide([group = canvasGroup] {
        if (group) group->SetBlocksInput(false);
    });
}

void SceneFaderContoller::ShowImmediately() {
    if (!IsUsable()) return;
    fader->ShowImmediately();
    canvasGroup->SetBlocksInput(true);
}

void SceneFaderContoller::HideImmediately() {
    if (!IsUsable()) return;
    fader->HideImmediately();
    canvasGroup->SetBlocksInput(false);
}

REGISTER_COMPONENT(SceneFaderContoller);

} // namespace game
