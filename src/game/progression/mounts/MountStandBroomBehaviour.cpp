/*
 * Animates the broom on its stand and runs the offer for it. Opening the offer creates a button
 * and a pop-up; the trigger zone shows the button while the player is inside, the button opens the
 * pop-up, and the pop-up's reward makes the stand vanish. The button and the pop-up exist only
 * once the offer is open, so the trigger and the clean-up test for them first.
 */
#include "game/progression/mounts/MountStandBroomBehaviour.h"

#include "engine/physics/Collider.h"
#include "game/player/PlayerBehaviour.h"
#include "game/progression/mounts/MountStandButton.h"
#include "game/progression/mounts/MountStandPopUp.h"

namespace game {

namespace {
constexpr Vec3 Turn{0, 355, 0};
constexpr float TurnTime = 3.5f;
constexpr float ShakeTime = 1;
constexpr tween::Shake BroomShake{.strength = 9, .vibrato = 7};
constexpr float FloatTop = 2.2f;
constexpr float FloatBottom = 1.5f;
constexpr float FloatTime = 1;
} // namespace

void MountStandBroomBehaviour::Describe(Fields& fields) {
    fields.Required("smokeParticle", smokeParticle);
    fields.Required("containerTransform", containerTransform);
    fields.Required("broomTransform", broomTransform);
    fields.Required("buttonTarget", buttonTarget);
    fields.Required("mountStandButtonTemplate", mountStandButtonTemplate);
    fields.Required("mountStandPopUpTemplate", mountStandPopUpTemplate);
}

void MountStandBroomBehaviour::OpenOffer() {
    // Further calls do nothing while the pop-up exists, so there is one button and one pop-up per
    // stand.
    if (_mountStandPopUp) return;
    _mountStandButton = mountStandButtonTemplate->Instantiate<MountStandButton>();
    _mountStandButton->Init(*buttonTarget);
    // The pop-up is created just below. The handler reads the member when the button is clicked,
    // by which time it is set.
    _mountStandButton->OnButtonClick.Subscribe(*this, [this] { _mountStandPopUp->Show(); });
    _mountStandPopUp = mountStandPopUpTemplate->Instantiate<MountStandPopUp>();
    _mountStandPopUp->Init();
    _mountStandPopUp->OnGetReward.Subscribe(*this, [this] { Vanish(); });
}

void MountStandBroomBehaviour::StartAnimations() {
    Spin();
    const Vec3 place = containerTransform->LocalPosition();
    // Starts at the top, so that the endless back and forth runs between 2.2 and 1.5: one second
    // down, one second up. Unscaled time keeps it moving when the game's time scale is 0.
    containerTransform->SetLocalPosition({place.x, FloatTop, place.z});
    tween::LocalMoveY(*containerTransform, FloatBottom, FloatTime)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .SetUnscaled();
}

void MountStandBroomBehaviour::Spin() {
    // One round is 3.5 seconds of turning and 1 second of shaking, and its end starts the next.
    // The turn is 5 degrees short of a full circle, so each round begins at a slightly different
    // heading and the first one returns after 72 rounds. Turn and shake work on separate nodes.
    tween::Sequence(*this)
        .Append(tween::LocalRotateBy(*containerTransform, Turn, TurnTime).SetEase(Ease::Linear))
        .Append(tween::ShakeRotation(*broomTransform, ShakeTime, BroomShake))
        .SetUnscaled()
        .OnComplete(*this, [this] { Spin(); });
}

void MountStandBroomBehaviour::OnTriggerStayed(Collider& other) {
    // Runs for as long as the player stays, so the button comes back after the pop-up closes
    // without the player having to leave and return.
    if (_mountStandPopUp && !_mountStandPopUp->IsShowed() && other.GetComponent<PlayerBehaviour>())
        _mountStandButton->Show();
}

void MountStandBroomBehaviour::OnTriggerExited(Collider& other) {
    if (_mountStandButton && other.GetComponent<PlayerBehaviour>()) _mountStandButton->Hide();
}

void MountStandBroomBehaviour::OnDestroyed() {
    // Both were instantiated separately, and are removed here along with the stand.
    if (_mountStandButton) _mountStandButton->GetNode().Destroy();
    if (_mountStandPopUp) _mountStandPopUp->GetNode().Destroy();
}

void MountStandBroomBehaviour::Vanish() {
    // Detached first, or the smoke would be destroyed together with this node before it could be
    // seen.
    smokeParticle->GetNode().SetParent(nullptr);
    smokeParticle->Play();
    GetNode().Destroy();
}

REGISTER_COMPONENT(MountStandBroomBehaviour);

} // namespace game
