#pragma once

#include "game/Prelude.h"
#include "game/player/combat/CombatDetector.h"
#include "game/player/combat/MagicWand.h"

namespace game {

class PlayerBehaviour;

/// Aims for the player: it picks the best target, enemies before sources, and the wand that suits it.
class PlayerCombat final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(PlayerBehaviour& playerBehaviour);
    void DisableCurrentWand();

    game::CombatDetector& CombatDetector() const { return *combatDetector; }
    game::CombatDetector& ResourceDetector() const { return *resourceDetector; }
    /// The wand used last, or else the default one.
    MagicWand& Wand() const { return *_currentWand; }
    /// May be null.
    CombatTarget* CurrentTarget() const { return _currentTarget.Get(); }

    /// Raised whenever the target is set, changed or not: in every frame, and without an enemy twice, first with null.
    Event<PlayerCombat&, CombatTarget*> CombatTargetChanged;

private:
    static constexpr int MinPriorityToStartCombat = 0;

    void OnFrame() override;
    void OnDisabled() override;
    void OnHigherPriorityTarget(CombatTarget& target);
    void OnTargetExited();
    bool CanAttack() const;
    void ChooseTarget();
    void SetCurrentTarget(CombatTarget* target);
    MagicWand& BestWandFor(SpellProjectileType spell) const;

    Ref<game::CombatDetector> combatDetector;
    Ref<game::CombatDetector> resourceDetector;
    /// The player's own.
    Ref<CombatTarget> combatTarget;
    /// The first is the default.
    std::vector<Ref<MagicWand>> _allWands;

    /// Empty until `Initialize`.
    Ref<PlayerBehaviour> _player;
    Ref<CombatTarget> _currentTarget;
    Ref<MagicWand> _currentWand;
};

} // namespace game
