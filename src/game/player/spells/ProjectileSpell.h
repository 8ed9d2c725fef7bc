#pragma once

#include "engine/audio/SoundInstance.h"
#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"
#include "game/core/foundation/Taptic.h"
#include "game/player/combat/CombatTarget.h"
#include "game/player/spells/SpellEffectTypes.h"

namespace game {

class SpellsController;

/// A pooled shot. It flies until it touches a target or its time runs out; walls do not stop it.
class ProjectileSpell final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(SpellsController& spellsController);
    void Launch(Vec3 start, Node& target, bool lockOnTarget, Vec3 offset, bool ignorePlayer);
    /// Starts a sound that follows this flight and ends with it.
    void PlayInFlight(SoundInstance sound);
    /// Ends the flight, on nothing for null. Only the first call of a flight counts.
    void HitTarget(CombatTarget* target);

    bool IsAlive() const { return _isAlive; }

    Event<ProjectileSpell&, CombatTarget*> Hited;

private:
    void OnFrame() override;
    void OnTriggerEntered(Collider& other) override;
    void Explode(const CombatTarget* spared) const;

    TapticType _tapticType = TapticType::Light;
    SpellHitType _hitType = SpellHitType::Fire;
    Ref<ParticleEffect> _particles;
    int _damage = 0;
    float _speed = 0;
    float _lifeTime = 0;
    bool _isExplosive = false;
    float _explosionRadius = 0;
    int _explosionDamage = 0;
    LayerMask _explosionDamageLayer;
    bool _fixedHitFeedbackRotation = false;
    Vec3 _hitFeedbackRotation;
    Vec3 _hitFeedbackOffset;

    bool _isAlive = false;
    bool _ignorePlayer = false;
    bool _lockOnTarget = false;
    Ref<Node> _target;
    /// Where it is flying; a homing spell renews this for as long as its target exists.
    Vec3 _worldTarget;
    Vec3 _offset;
    float _passedLifeTime = 0;
    SoundInstance _flightSound;
    Ref<SpellsController> _spellsController;
};

/// Marks a node for whoever makes a spell. It does nothing.
class SpellData final : public Component {};

} // namespace game
