/*
 * Runs a wand's charge clock, its beams and its shots. `OnFrame` adds up the time and `TryShoot`
 * spends it, leaving behind the target's position and a flag that keeps the beams on. A frame that
 * finds no such flag stops them. `Construct` must come before `Initialize`, which reads the saved
 * perks to work out the charge time.
 */
#include "game/player/combat/MagicWand.h"

#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/feedback/TapticHelper.h"
#include "game/player/spells/SpellsController.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {

namespace {
// In charges.
constexpr float IdleAfter = 2;
// The charge that a wand is left with after a long pause.
constexpr float ChargeAfterIdle = 0.5f;
constexpr float BeamsLinger = 4;
} // namespace

void MagicWand::Describe(Fields& fields) {
    fields.Optional("_wandType", _wandType);
    fields.Required("_shootPoint", _shootPoint);
    fields.Optional("_lockOnTarget", _lockOnTarget);
    fields.Optional("_spellSpawnParticleType", _spellSpawnParticleType);
    fields.Optional("_projectileType", _projectileType);
    fields.Optional("_chargeTime", _chargeTime);
    fields.Optional("_instantDamage", _instantDamage);
    fields.Optional("_instantTaptic", _instantTaptic);
    fields.Optional("_damage", _damage);
    fields.Optional("_openAfterTile", _openAfterTile);
    fields.Optional("_additionalParticles", _additionalParticles);
    fields.Check(_chargeTime > 0, "_chargeTime must be above 0");
}

void MagicWand::Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
}

void MagicWand::Initialize() {
    UpdateChargeTime();
    // A perk gained during play changes the charge time at once.
    _saveLoadService->Data().PlayerData.LevelUpData.OnCollectionChanged.Subscribe(*this, &MagicWand::UpdateChargeTime);
    for (ParticlesOnTarget& beam : _additionalParticles) beam.Detach();

    if (!_openAfterTile) return;
    const auto showIfOpened = [this] { GetNode().SetActive(_openAfterTile->IsOpened()); };
    showIfOpened();
    _openAfterTile->OnStateChanged.Subscribe(*this, showIfOpened);
}

void MagicWand::TryShoot(CombatTarget& target, bool) {
    _targetLastPosition = target.Position();
    _updatedPosition = true;
    SetBeamsPlaying(true);
    // Aimed after being switched on, because a stopped beam may ignore `UpdateLook`.
    AimBeams();

    // Has to precede the test for a full charge, or a rested wand would fire at once. With a
    // charge time of 1, a wand idle for 3 seconds is set back to 0.5 and fires half a second
    // later; one idle for 1.5 seconds fires immediately.
    if (_chargePassedTime > IdleAfter * finalChargeTime) _chargePassedTime = ChargeAfterIdle * finalChargeTime;
    if (_chargePassedTime < finalChargeTime) return;
    _chargePassedTime = 0;
    Fire(target);
}

void MagicWand::OnFrame() {
    _chargePassedTime += Time::Delta();
    // Stopped beams are still aimed at the last known position for a while, so that what lingers
    // of them keeps up with a moving wand.
    if (!_particlesIsPlaying && _chargePassedTime < BeamsLinger * finalChargeTime) AimBeams();
    if (!std::exchange(_updatedPosition, false)) SetBeamsPlaying(false);
}

void MagicWand::UpdateChargeTime() {
    // Perks raise the rate of fire: a charge time of 1.5 with a perk sum of 0.5 becomes 1 second.
    finalChargeTime = _chargeTime / (1 + _saveLoadService->Data().PlayerData.PerkSum(LevelUpPerks::AttackSpeed));
}

void MagicWand::Fire(CombatTarget& target) const {
    if (_instantDamage) {
        // The factor is rounded to a whole number: a perk sum of 1.3 turns a damage of 10 into 20.
        const float factor = Round(1 + _saveLoadService->Data().PlayerData.PerkSum(LevelUpPerks::Damage));
        // Multiplied as a double, since a float cannot hold every whole number above 16,777,216.
        target.GetHit(ToInt(static_cast<double>(_damage) * factor), GetNode().Position());
        TapticHelper::PlayTaptic(_instantTaptic);
        return;
    }
    SpellsController& spells = _gameFactory->GameController().SpellsController();
    const Vec3 start = _shootPoint->Position();
    spells.PlaySpellSpawn(_spellSpawnParticleType, start, LookRotation(target.Position() - start));
    // The spell is not handed `_damage`, which counts here for instant hits alone.
    spells.LaunchSpell(_projectileType, start, target.GetNode(), _lockOnTarget, target.Offset(), true);
}

void MagicWand::SetBeamsPlaying(bool value) {
    // Passes on changes only, so calling `TryShoot` in every frame does not restart the effects.
    if (std::exchange(_particlesIsPlaying, value) == value) return;
    for (ParticlesOnTarget& beam : _additionalParticles) beam.SetPlaying(value);
}

void MagicWand::AimBeams() const {
    for (const ParticlesOnTarget& beam : _additionalParticles) beam.UpdateLook(_targetLastPosition);
}

REGISTER_COMPONENT(MagicWand);

} // namespace game
