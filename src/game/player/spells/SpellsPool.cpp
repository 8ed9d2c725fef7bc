/*
 * Keeps idle projectiles in a queue: a launch takes the front one, or makes one if none is left,
 * and the end of its flight puts it back at the end.
 */
#include "game/player/spells/SpellsPool.h"

#include "game/player/spells/SpellsController.h"

namespace game {

void SpellsPool::Describe(Fields& fields) {
    fields.Required("_projectileType", _projectileType);
    fields.Required("_template", _template);
    fields.Required("_startCount", _startCount);
}

void SpellsPool::Initialize(Node& parent, SpellsController& controller) {
    _parent = parent;
    _controller = controller;
    for (int i = 0; i < _startCount; ++i) AddIdleSpell();
}

ProjectileSpell& SpellsPool::LaunchSpell(Vec3 position, Node& target, bool lockOnTarget, Vec3 offset,
                                         bool ignorePlayer) {
    if (_allSpells.empty()) AddIdleSpell();
    ProjectileSpell& spell = *_allSpells.front();
    // Flying projectiles are not in the list, so none can be launched twice.
    _allSpells.erase(_allSpells.begin());
    spell.Launch(position, target, lockOnTarget, offset, ignorePlayer);
    return spell;
}

void SpellsPool::AddIdleSpell() {
    auto& spell = _template.Instantiate<ProjectileSpell>(Vec3(), Quat(), _parent.Get());
    spell.GetNode().SetActive(false);
    spell.Initialize(*_controller);
    // Subscribed once per projectile and kept for all its flights. The lambda holds this pool's
    // address, so moving the pool would break the return.
    spell.Hited.Subscribe(*_controller, [this, &spell] { _allSpells.emplace_back(spell); });
    _allSpells.emplace_back(spell);
}

} // namespace game
