#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"
#include "game/player/combat/MagicWand.h"
#include "game/player/movement/PlayerMovement.h"

namespace game {

/// The clips with which the wizard attacks when holding one type of wand.
struct WandAnimator {
    void Describe(Fields& fields);

    MagicWandType Type = MagicWandType::Casting;
    Asset<ClipSet> AnimatorOverride;
};

/// Drives the wizard's animator: the walk, and the layers that lie over it.
class PlayerAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(PlayerMovement& playerMovement);

    // Both may be called in every frame; the later call wins.
    void Attack(const MagicWand& wand, bool isResource);
    void EndAttack();

    /// Holds out the torch. `setFire` runs when it touches, and `endAnim` when it is put away.
    void SetOnFire(Callback<> setFire, Callback<> endAnim);
    void PlayUpgradeAnimation(float animationSpeed);
    void Death();
    void Respawn();
    void LayDown();
    void StartStandUp() { _animator->SetTrigger("StandUp"); }
    void EndStandUp();

    void SetAnimatorSpeed(float speed) { _animator->SetSpeed(speed); }
    /// Only the base layer shows.
    void SetDefaultSettings();
    void SetDefaultController() { _animator->SetClipSet(defaultAnimator); }

private:
    enum AnimationLayer { BaseLayer, AttackLayer, TorchLayer, DeathLayer, LayDownLayer, LayerCount };

    void OnLateFrame() override;
    void SetVelocity(Vec3 velocity);
    Tween BlendLayer(AnimationLayer layer, float weight, float duration);
    Task<> HoldOutTorch(Callback<> setFire, Callback<> endAnim);

    Ref<Animator> _animator;
    float velocityChangeSpeed = 10;
    std::vector<WandAnimator> wandsAnimators;
    float weightChangeTime = 0;
    /// Empty for the controller's own clips.
    Asset<ClipSet> defaultAnimator;
    Asset<ClipSet> resourceAnimator;

    Vec3 _currentVelocity;
    bool _isAttacking = false;
    /// Empty until `Init`.
    Ref<PlayerMovement> _playerMovement;
};

} // namespace game
