#pragma once

#include "game/Prelude.h"
#include "game/player/spells/SpellProjectileType.h"

namespace game {

/// Anything that can be hit: the player, an enemy, a source.
class CombatTarget final : public Component {
public:
    /// Detectors let go of a target with this priority, until it enters them anew.
    static constexpr int IgnoredPriority = -1;
    using PriorityAction = Callback<void(CombatTarget&, int)>;

    void Describe(Fields& fields) override;

    /// The point to aim at.
    Vec3 Position() const { return GetNode().Position() + _offset; }
    Vec3 Offset() const { return _offset; }
    bool IsResource() const { return _isResource; }
    bool IsPlayer() const { return _isPlayer; }
    SpellProjectileType PreferableSpell() const { return _preferableSpell; }

    int CurrentPriority() const { return _currentPriority; }
    void Initialize() { RestorePriority(); }
    void RestorePriority() { SetPriority(_priority); }
    void SetLowestPriority() { SetPriority(IgnoredPriority); }
    void SetPriority(int newPriority);
    /// An owner has one action at most; a second is ignored.
    void AddOnPriorityChangedAction(const Object& owner, PriorityAction action);
    void RemoveOnPriorityChangedAction(const Object& owner);

    void GetHit(int damage, Vec3 worldPosition) { OnGetHit.Raise(*this, damage, worldPosition); }

    /// With the damage and where the blow came from.
    Event<CombatTarget&, int, Vec3> OnGetHit;

private:
    struct PriorityListener {
        Ref<const Object> owner;
        PriorityAction action;
    };

    bool _isResource = false;
    bool _isPlayer = false;
    SpellProjectileType _preferableSpell = SpellProjectileType::Fire;
    int _priority = 0;
    Vec3 _offset;

    int _currentPriority = 0;
    /// Not an `Event`, whose subscriptions allocate: detectors come and go with every step that the player takes.
    std::vector<PriorityListener> _priorityListeners;
};

} // namespace game
