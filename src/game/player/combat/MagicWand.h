#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/Taptic.h"
#include "game/player/combat/CombatTarget.h"
#include "game/player/combat/ParticlesOnTarget.h"
#include "game/player/spells/SpellEffectTypes.h"

namespace game {

class IGameFactory;
class ISaveLoadService;
class TileBehaviour;

/// How a wand is wielded, which decides the wizard's attack animation.
enum class MagicWandType { Casting, Channelling };

/// One of the player's spells. It charges by itself, and when asked to shoot with a full charge it hits at once or
/// launches a projectile.
class MagicWand final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService);

    void Initialize();
    // A wand needs nothing done when it is taken up or put away.
    void EnableWand() {}
    void DisableWand() {}
    /// To be called in every frame of an attack. The wand's own setting decides whether its shots home.
    void TryShoot(CombatTarget& target, bool lockOnTarget);

    MagicWandType Type() const { return _wandType; }
    SpellProjectileType ProjectileType() const { return _projectileType; }

private:
    void OnFrame() override;
    void UpdateChargeTime();
    void Fire(CombatTarget& target) const;
    void SetBeamsPlaying(bool value);
    void AimBeams() const;

    MagicWandType _wandType = MagicWandType::Casting;
    Ref<Node> _shootPoint;
    bool _lockOnTarget = true;
    SpellSpawnType _spellSpawnParticleType = SpellSpawnType::Fire;
    SpellProjectileType _projectileType = SpellProjectileType::Fire;
    float _chargeTime = 1;
    bool _instantDamage = false;
    TapticType _instantTaptic = TapticType::Light;
    int _damage = 0;
    /// The wand is hidden until this tile is opened.
    Ref<TileBehaviour> _openAfterTile;
    std::vector<ParticlesOnTarget> _additionalParticles;

    Vec3 _targetLastPosition;
    bool _particlesIsPlaying = false;
    /// There was a `TryShoot` since the last frame.
    bool _updatedPosition = false;
    float _chargePassedTime = 0;
    float finalChargeTime = 1;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
