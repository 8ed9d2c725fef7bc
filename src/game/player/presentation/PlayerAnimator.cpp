/*
 * The walk is written anew in each late frame from the movement's velocity, while attack, torch,
 * death and lying down are layers whose weights are blended or switched over it. Attacks also swap
 * the clip set, and the default set comes back once the attack layer has faded out. Init has to
 * run before the walk can follow the movement.
 */
#include "game/player/presentation/PlayerAnimator.h"

namespace game {

namespace {
// Leaving the attack pose takes three times as long as entering it.
constexpr float AttackFadeOutFactor = 3;
constexpr float TorchRaiseTime = 0.5f;
constexpr float TorchHoldTime = 1.5f;
constexpr float TorchLowerTime = 1;

/// Combat asks for its pose in every frame. While time stands still, those blends would never end and only pile up.
bool CanBlend() {
    return Time::Delta() > 0;
}
} // namespace

void WandAnimator::Describe(Fields& fields) {
    fields.Required("Type", Type);
    fields.Required("AnimatorOverride", AnimatorOverride);
}

void PlayerAnimator::Describe(Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Optional("velocityChangeSpeed", velocityChangeSpeed);
    fields.Optional("wandsAnimators", wandsAnimators);
    fields.Required("weightChangeTime", weightChangeTime);
    fields.Optional("defaultAnimator", defaultAnimator);
    fields.Required("resourceAnimator", resourceAnimator);
}

void PlayerAnimator::Init(PlayerMovement& playerMovement) {
    _playerMovement = playerMovement;
    // Losing or regaining control drops the walk to zero at once, without easing.
    const auto standStill = [this] { SetVelocity({}); };
    playerMovement.BecameEnabled.Subscribe(*this, standStill);
    playerMovement.BecameDisabled.Subscribe(*this, standStill);
    standStill();
    SetDefaultSettings();
}

void PlayerAnimator::Attack(const MagicWand& wand, bool isResource) {
    _isAttacking = true;
    // A wand with no entry here keeps the clip set already in use.
    const auto entry = std::ranges::find(wandsAnimators, wand.Type(), &WandAnimator::Type);
    if (isResource) {
        _animator->SetClipSet(resourceAnimator);
    } else if (entry != wandsAnimators.end()) {
        _animator->SetClipSet(entry->AnimatorOverride);
    }
    if (CanBlend()) BlendLayer(AttackLayer, 1, weightChangeTime);
}

void PlayerAnimator::EndAttack() {
    _isAttacking = false;
    if (!CanBlend()) return;
    BlendLayer(AttackLayer, 0, AttackFadeOutFactor * weightChangeTime).OnComplete(*this, [this] {
        // A new attack may have begun during the fade, and its clips must not be taken away.
        if (!_isAttacking) SetDefaultController();
    });
}

void PlayerAnimator::SetOnFire(Callback<> setFire, Callback<> endAnim) {
    StartTask(HoldOutTorch(std::move(setFire), std::move(endAnim)));
}

Task<> PlayerAnimator::HoldOutTorch(Callback<> setFire, Callback<> endAnim) {
    // The raise takes 0.5 seconds and the hold 1.5, so the fire is set about 2 seconds in and the
    // end follows at about 3. Either callback may be empty.
    _animator->SetTrigger("Torch");
    co_await BlendLayer(TorchLayer, 1, TorchRaiseTime);
    co_await Delay(TorchHoldTime);
    if (setFire) setFire();
    co_await BlendLayer(TorchLayer, 0, TorchLowerTime);
    if (endAnim) endAnim();
}

void PlayerAnimator::PlayUpgradeAnimation(float animationSpeed) {
    _animator->SetTrigger("Upgrade");
    // This speed applies to the whole animator, not only to the upgrade clip, and stays until it
    // is set again.
    SetAnimatorSpeed(animationSpeed);
}

void PlayerAnimator::Death() {
    // The layers are switched without a blend, and Respawn puts back these same two weights.
    _animator->SetLayerWeight(BaseLayer, 0);
    _animator->SetLayerWeight(DeathLayer, 1);
    _animator->SetTrigger("Death");
}

void PlayerAnimator::Respawn() {
    _animator->SetLayerWeight(BaseLayer, 1);
    _animator->SetLayerWeight(DeathLayer, 0);
}

void PlayerAnimator::LayDown() {
    _animator->SetLayerWeight(BaseLayer, 0);
    _animator->SetLayerWeight(LayDownLayer, 1);
}

void PlayerAnimator::EndStandUp() {
    BlendLayer(BaseLayer, 1, weightChangeTime);
    // The clips change only when the lying pose has faded out completely.
    BlendLayer(LayDownLayer, 0, weightChangeTime).OnComplete(*this, [this] { SetDefaultController(); });
}

void PlayerAnimator::SetDefaultSettings() {
    for (int layer = 0; layer < LayerCount; ++layer) _animator->SetLayerWeight(layer, layer == BaseLayer ? 1 : 0);
}

void PlayerAnimator::OnLateFrame() {
    // Without control the velocity stays at the zero set by the event.
    if (!_playerMovement || !_playerMovement->IsEnabled()) return;
    // Dividing by the speed makes a full push 1 long, and the inverse rotation expresses it as the
    // figure sees it: full speed straight backward gives a Z of -1.
    const Vec3 target = Inverse(_playerMovement->RotationMesh().Rotation()) *
                        (_playerMovement->MoveDelta() / _playerMovement->LastFrameSpeed());
    // At the default rate of 10, going from standing to a full walk takes 0.1 seconds.
    SetVelocity(MoveTowards(_currentVelocity, target, velocityChangeSpeed * Time::Delta()));
}

void PlayerAnimator::SetVelocity(Vec3 velocity) {
    _currentVelocity = velocity;
    _animator->SetFloat("MoveVelocityX", velocity.x);
    _animator->SetFloat("MoveVelocityZ", velocity.z);
}

Tween PlayerAnimator::BlendLayer(AnimationLayer layer, float weight, float duration) {
    // Starts from the weight the layer has now, so a blend that cuts into another does not jump.
    return tween::Value(*this, _animator->LayerWeight(layer), weight, duration,
                        [this, layer](float value) { _animator->SetLayerWeight(layer, value); });
}

REGISTER_COMPONENT(PlayerAnimator);

} // namespace game
