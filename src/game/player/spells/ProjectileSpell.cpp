/*
 * A spell is launched, flies in its frame step and ends through one method, whether it touched a
 * target or ran out of time. That end deals the damage, sets off the explosion, hides the node,
 * plays the hit effect, stops the sound and tells listeners. A launch resets the flight state, so
 * the same object can fly again. Initialize must come first, since the end needs the controller.
 */
#include "game/player/spells/ProjectileSpell.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/player/feedback/TapticHelper.h"
#include "game/player/spells/SpellsController.h"

namespace game {

namespace {
/// A spell that does not home goes this many units for each second of its life, whatever its speed.
constexpr float ReachPerSecond = 2;
// One explosion takes in at most this many colliders.
constexpr std::size_t MaxExplosionColliders = 32;
} // namespace

void ProjectileSpell::Describe(Fields& fields) {
    fields.Optional("_tapticType", _tapticType);
    fields.Required("_hitType", _hitType);
    fields.Optional("_particles", _particles);
    fields.Required("_damage", _damage);
    fields.Required("_speed", _speed);
    fields.Required("_lifeTime", _lifeTime);
    fields.Optional("_isExplosive", _isExplosive);
    fields.Optional("_explosionRadius", _explosionRadius);
    fields.Optional("_explosionDamage", _explosionDamage);
    fields.Optional("_explosionDamageLayer", _explosionDamageLayer);
    fields.Optional("_fixedHitFeedbackRotation", _fixedHitFeedbackRotation);
    fields.Optional("_hitFeedbackRotation", _hitFeedbackRotation);
    fields.Optional("_hitFeedbackOffset", _hitFeedbackOffset);
}

void ProjectileSpell::Initialize(SpellsController& spellsController) {
    _spellsController = spellsController;
}

void ProjectileSpell::Launch(Vec3 start, Node& target, bool lockOnTarget, Vec3 offset, bool ignorePlayer) {
    _target = target;
    _offset = offset;
    _lockOnTarget = lockOnTarget;
    _ignorePlayer = ignorePlayer;
    _passedLifeTime = 0;
    const Vec3 aim = target.Position() + offset;
    const Vec3 direction = Normalized(aim - start);
    // Without a lock, a life of 3 seconds puts the end point 6 units from the start, along the
    // line to the target.
    _worldTarget = lockOnTarget ? aim : start + direction * (ReachPerSecond * _lifeTime);

    GetNode().SetPosition(start);
    GetNode().SetRotation(LookRotation(direction));
    _isAlive = true;
    GetNode().SetActive(true);
    if (_particles) _particles->Play();
}

void ProjectileSpell::PlayInFlight(SoundInstance sound) {
    _flightSound = std::move(sound);
    _flightSound.Follow(GetNode());
    _flightSound.Start();
}

void ProjectileSpell::HitTarget(CombatTarget* target) {
    // Only the first call after a launch counts, so touching two targets or timing out later
    // cannot end the spell twice.
    if (!std::exchange(_isAlive, false)) return;
    const Vec3 position = GetNode().Position();
    if (target) {
        target->GetHit(_damage, position);
        TapticHelper::PlayTaptic(_tapticType);
    }
    // The target hit directly is spared, as it has already taken its damage. A spell that timed
    // out passes null and spares nobody on that account.
    if (_isExplosive) Explode(target);

    GetNode().SetActive(false);
    _spellsController->PlaySpellsHit(_hitType, position + _hitFeedbackOffset,
                                     _fixedHitFeedbackRotation ? Euler(_hitFeedbackRotation) : Random::Rotation());
    _flightSound.Stop();
    _flightSound.Release();
    // Raised last, when the spell is already hidden and silent, so a listener finds it finished.
    Hited.Raise(*this, target);
}

void ProjectileSpell::OnFrame() {
    if (!_isAlive) return;
    Node& node = GetNode();
    // If the target is gone, the spell flies on to the last point it knew.
    if (_lockOnTarget && _target) {
        _worldTarget = _target->Position() + _offset;
        node.LookAt(_worldTarget);
    }
    // Never overshoots. A spell without a lock, with speed 10 and a life of 3, covers its 6 units
    // in 0.6 seconds and then waits there until its time is up.
    node.SetPosition(MoveTowards(node.Position(), _worldTarget, _speed * Time::Delta()));
    _passedLifeTime += Time::Delta();
    if (_passedLifeTime >= _lifeTime) HitTarget(nullptr);
}

void ProjectileSpell::OnTriggerEntered(Collider& other) {
    auto* target = other.GetComponent<CombatTarget>();
    // Colliders without a CombatTarget do not stop the spell.
    if (target && !(_ignorePlayer && target->IsPlayer())) HitTarget(target);
}

void ProjectileSpell::Explode(const CombatTarget* spared) const {
    const Vec3 center = GetNode().Position();
    std::array<Ref<Collider>, MaxExplosionColliders> colliders;
    const int count = Physics::OverlapSphere(center, _explosionRadius, _explosionDamageLayer, colliders);
    // Only the first entries, up to the count, were filled in.
    for (const Ref<Collider>& collider : std::span(colliders).first(count)) {
        auto* target = collider->GetComponent<CombatTarget>();
        // The blast never hurts the player, whatever the launch said about ignoring them.
        if (target && target != spared && !target->IsPlayer()) target->GetHit(_explosionDamage, center);
    }
}

REGISTER_COMPONENT(ProjectileSpell);
REGISTER_COMPONENT(SpellData);

} // namespace game
