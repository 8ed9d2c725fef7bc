#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/Prelude.h"

namespace game {

class ChatBubbleController;
class CombatTarget;
class IGameFactory;
class RangeFighter;

/// The dream's last foe. Once a fifth of his health is gone he shields himself, mocks the player and ends the fight
/// with one blast. Until then no hit can bring him down.
class VovazavovBossBehaviour final : public Component {
public:
    /// The share of health at which the fight turns.
    static constexpr float AttackHealth = 0.8f;

    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    bool HasStartedAttack() const { return _hasStartedAttack; }
    /// The blast's first animation event.
    void InstantiateAttackParticle();
    /// The blast's last animation event.
    void CompleteAttack() { OnAttackComplete.Raise(); }

    Event<> OnAttackComplete;

private:
    void OnFirstFrame() override;
    void OnHealthChanged(float value);
    Task<> Attack();

    Ref<RangeFighter> rangeFighter;
    Asset<AnimatorController> runtimeAnimatorController;
    Ref<ParticleEffect> shieldParticle;
    Template novaParticleTemplate;
    Ref<Node> particleSpawnPoint;
    Ref<ChatBubbleController> chatBubbleController;
    Ref<CombatTarget> combatTarget;

    Ref<Collider> _collider;
    Ref<Animator> _animator;
    bool _hasStartedAttack = false;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
