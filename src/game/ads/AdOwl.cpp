/*
 * Turns one stage of the owl's flight into a delivery: the joystick disappears, the letter is
 * detached and sinks, and after a delay OnMailDrop is raised and the joystick returns. Vanish,
 * called from outside, ends the owl's life. Once detached, the letter no longer goes with the owl,
 * so it has to be destroyed separately.
 */
#include "game/ads/AdOwl.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/widgets/Joystick.h"
#include "engine/particles/ParticleEffect.h"
#include "game/core/foundation/JoystickSystem.h"

namespace game {

namespace {

constexpr Vec3 LetterAngles{45, 180, 0};
constexpr float LetterSinkDepth = 1;
constexpr float LetterSinkTime = 1;
constexpr float VanishDelay = 0.1f;
constexpr float PuffTime = 2;

} // namespace

REGISTER_COMPONENT(AdOwl);

void AdOwl::Describe(Fields& fields) {
    fields.Required("_mailAnimation", _mailAnimation);
    fields.Optional("_spawnOffset", _spawnOffset);
    fields.Optional("_pathStageDropIndex", _pathStageDropIndex);
    fields.Optional("_onMailDropDelay", _onMailDropDelay);
    fields.Required("_poof", _poof);
}

Node& AdOwl::MailTranform() const {
    return _mailAnimation->GetNode();
}

void AdOwl::OnWake() {
    RequireComponent<Animator>().OnEvent("DropMail").Subscribe(*this, &AdOwl::DropMail);
}

// If the owl dies during the wait in Deliver, this is what brings the joystick back.
void AdOwl::OnDestroyed() {
    GiveJoystickBack();
    if (_mailAnimation) MailTranform().Destroy();
}

// With a drop index of 2, stages 0 and 1 leave the flag alone, the first 2 delivers, and a
// repeated 2 does nothing.
void AdOwl::DropMail(int stage) {
    if (stage == _pathStageDropIndex && !std::exchange(_hasDropped, true)) StartTask(Deliver());
}

Task<> AdOwl::Deliver() {
    // One that a story step has hidden is not the owl's to give back.
    if (JoystickSystem::HasInstance() && JoystickSystem::Instance()->MainJoystick().IsVisible()) {
        _hiddenJoystick = JoystickSystem::Instance()->MainJoystick();
        _hiddenJoystick->SetVisible(false);
    }
    Node& letter = MailTranform();
    // Detached before the tweens start, so that the owl's flight does not carry the falling letter
    // along.
    letter.SetParent(nullptr);
    tween::LocalRotate(letter, LetterAngles, LetterSinkTime);
    tween::MoveY(letter, letter.Position().y - LetterSinkDepth, LetterSinkTime);
    co_await Delay(_onMailDropDelay);
    // Listeners run before the joystick returns, so an advertisement is requested while it is
    // still hidden.
    OnMailDrop.Raise();
    GiveJoystickBack();
}

void AdOwl::GiveJoystickBack() {
    if (const Ref<Joystick> joystick = std::exchange(_hiddenJoystick, nullptr)) joystick->SetVisible(true);
}

void AdOwl::Vanish() {
    _mailAnimation->SetTrigger("open");
    // The puff outlasts the owl.
    Node& puff = _poof->GetNode();
    puff.SetParent(nullptr);
    _poof->Play();
    // The timer belongs to the effect, because the owl is gone after 0.1 seconds and the puff
    // needs 2.
    _poof->After(PuffTime, [&puff] { puff.Destroy(); });
    After(VanishDelay, [this] {
        MailTranform().Destroy();
        GetNode().Destroy();
    });
}

} // namespace game
