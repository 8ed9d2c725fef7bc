#pragma once

#include "game/Prelude.h"
#include "game/player/spells/ProjectileSpell.h"

namespace game {

/// The projectiles of one kind. It grows only while more fly at once than it holds.
class SpellsPool {
public:
    void Describe(Fields& fields);

    /// The pool must stay where it is from here on, and end with the controller.
    void Initialize(Node& parent, SpellsController& controller);
    /// Launches the projectile that has been idle longest.
    ProjectileSpell& LaunchSpell(Vec3 position, Node& target, bool lockOnTarget, Vec3 offset, bool ignorePlayer);

    SpellProjectileType Type() const { return _projectileType; }

private:
    void AddIdleSpell();

    SpellProjectileType _projectileType = SpellProjectileType::Fire;
    Template _template;
    int _startCount = 0;
    std::vector<Ref<ProjectileSpell>> _allSpells;
    Ref<Node> _parent;
    Ref<SpellsController> _controller;
};

} // namespace game
