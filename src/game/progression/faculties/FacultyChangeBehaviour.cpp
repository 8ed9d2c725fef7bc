/*
 * Sets up the faculty stand, creates its pop-up and reports the player's presence to UIController.
 * The trigger leads to the floating button, and its press comes back as OnChooseFacultyPressed,
 * which opens the pop-up. SetUp waits for the game factory, so the trigger callbacks have to cope
 * with a pop-up that does not exist yet.
 */
#include "game/progression/faculties/FacultyChangeBehaviour.h"

#include "engine/physics/Collider.h"
#include "game/core/application/IInjectService.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/progression/faculties/ChangeFacultyPopUp.h"
#include "game/progression/faculties/RebuildableFacultyTile.h"
#include "game/services/publisher/JVRemoteConfig.h"
#include "game/services/publisher/RemoteConfigKeyConstants.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
// Each loop adds 355 degrees to where the last one ended, so there is no jump back at the seam:
// two loops reach 710 degrees, which looks like 350. At 8 seconds a loop this is about 44 degrees
// a second.
constexpr Vec3 Turn{0, 355, 0};
constexpr float TurnTime = 8;
constexpr float FloatHeight = 0.75f;
constexpr float FloatTime = 1.5f;
constexpr float FloatStagger = 0.15f;
} // namespace

void FacultyChangeBehaviour::Describe(Fields& fields) {
    fields.Required("rebuildableFacultyTile", rebuildableFacultyTile);
    fields.Required("changeFacultyPopUpTemplate", changeFacultyPopUpTemplate);
    fields.Required("decalsContainerTransform", decalsContainerTransform);
    fields.Required("decalsTransform", decalsTransform);
    fields.Required("buttonTransform", buttonTransform);
}

void FacultyChangeBehaviour::Construct(IGameFactory& gameFactory, IInjectService& injectService) {
    _gameFactory = &gameFactory;
    _injectService = &injectService;
}

void FacultyChangeBehaviour::OnFirstFrame() {
    _gameFactory->WhenInitialized(*this, &FacultyChangeBehaviour::SetUp);
}

void FacultyChangeBehaviour::SetUp() {
    // With the stand switched off, this returns before the pop-up is made or the press is
    // subscribed to, and _changeFacultyPopUp stays empty.
    if (!Jolvane::JVRemoteConfig::GetBooleanValue(RemoteConfigKeyConstants::FacultySelectionStandStatusKey)) {
        SetEnabled(false);
        GetNode().SetActive(false);
        return;
    }
    _changeFacultyPopUp =
        _injectService->InstantiateTemplateForComponent<ChangeFacultyPopUp>(*changeFacultyPopUpTemplate);
    _changeFacultyPopUp->Initialize(*rebuildableFacultyTile);
    _changeFacultyPopUp->GetNode().SetActive(false);
    UIController::Instance()->OnChooseFacultyPressed.Subscribe(*this, [this] {
        // The node was made inactive after Initialize and again by each completed Hide, so it is
        // activated before Show starts the fade.
        _changeFacultyPopUp->GetNode().SetActive(true);
        _changeFacultyPopUp->Show();
    });
    AnimateDecals();
}

void FacultyChangeBehaviour::AnimateDecals() const {
    tween::LocalRotateBy(*decalsContainerTransform, Turn, TurnTime)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, LoopType::Incremental)
        .SetUnscaled();
    float delay = 0;
    for (const Ref<Node>& decal : decalsTransform) {
        // Each decal starts at -0.75 and swings to 0.75 and back, a round trip of 3 seconds. The
        // delays of 0, 0.15, 0.3 and so on turn the row into a wave. The x and z of each decal are
        // kept.
        decal->SetLocalPosition({decal->LocalPosition().x, -FloatHeight, decal->LocalPosition().z});
        tween::LocalMoveY(*decal, FloatHeight, FloatTime)
            .SetEase(Ease::Linear)
            .SetDelay(delay)
            .SetLoops(Tween::Forever, LoopType::Yoyo)
            .SetUnscaled();
        delay += FloatStagger;
    }
}

// Because this handles staying and not just entering, the button can come back after the pop-up
// closes without the player leaving the stand first. The first test covers contact before SetUp
// has made the pop-up.
void FacultyChangeBehaviour::OnTriggerStayed(Collider& other) {
    if (_changeFacultyPopUp && !_changeFacultyPopUp->IsOpen() && other.GetComponent<PlayerBehaviour>())
        UIController::Instance()->EnterChooseFacultyZone(*buttonTransform);
}

void FacultyChangeBehaviour::OnTriggerExited(Collider& other) {
    // An exit can arrive when there is no UIController, and then there is nobody to tell.
    if (other.GetComponent<PlayerBehaviour>() && UIController::HasInstance())
        UIController::Instance()->ExitChooseFacultyZone();
}

REGISTER_COMPONENT(FacultyChangeBehaviour);

} // namespace game
