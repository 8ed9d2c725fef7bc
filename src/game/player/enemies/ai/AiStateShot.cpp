/*
 * Fills in the attack's two hooks for a projectile: StartSwing raises the animation flag, and
 * Strike plays the spawn effect and launches the spell from _shootPoint towards _fakeTarget. Exit
 * lowers the flag whether or not the shot was fired.
 */
#include "game/player/enemies/ai/AiStateShot.h"

#include "game/core/level/IGameFactory.h"
#include "game/player/enemies/BaseEnemy.h"
#include "game/player/spells/SpellsController.h"

namespace game {

void AiStateShot::Describe(Fields& fields) {
    AiStateAttack::Describe(fields);
    fields.Required("_spellSpawnParticleType", _spellSpawnParticleType);
    fields.Required("_projectileType", _projectileType);
    fields.Required("_shootPoint", _shootPoint);
    fields.Required("_fakeTarget", _fakeTarget);
}

void AiStateShot::Exit() {
    AiStateAttack::Exit();
    Enemy().SetAttackAnimationBool(false);
}

void AiStateShot::StartSwing() {
    Enemy().SetAttackAnimationBool(true);
}

void AiStateShot::Strike() {
    // Sight is tested at the moment of the shot, so a player hidden by then draws no projectile,
    // though the state runs its full time.
    if (!Enemy().PlayerIsVisible()) return;
    SpellsController& spells = Enemy().GetGameFactory().GameController().SpellsController();
    const Vec3 start = _shootPoint->Position();
    spells.PlaySpellSpawn(_spellSpawnParticleType, start, LookRotation(_fakeTarget->Position() - start));
    spells.LaunchSpell(_projectileType, start, *_fakeTarget, LocksOnTarget(), {}, false);
}

} // namespace game
