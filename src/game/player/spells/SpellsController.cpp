/*
 * Routes the casting, flight and impact of spells to the pool that matches their type. Initialize
 * comes before any cast, since it prepares the pools and hands the projectile pools this
 * controller. LaunchSpell then takes a projectile from its pool and gives it a labelled sound,
 * while the two Play methods place particles, and of these only the impact adds a sound.
 */
#include "game/player/spells/SpellsController.h"

namespace game {

namespace {

template <class Pool, class Kind>
Pool* FindPool(std::vector<Pool>& pools, Kind type) {
    const auto found = std::ranges::find(pools, type, &Pool::Type);
    return found == pools.end() ? nullptr : &*found;
}

// Asking for a count of exactly 1 catches gaps and duplicates alike: with two Fire pools the count
// is 2 and the check fails, as FindPool would reach only the first.
template <class Pool>
void CheckCovers(const Fields& fields, std::string_view name, const std::vector<Pool>& pools) {
    using Kind = decltype(pools.front().Type());
    for (const std::string_view type : EnumNames<Kind>()) {
        fields.Check(std::ranges::count(pools, ParseEnum<Kind>(type), &Pool::Type) == 1,
                     fmt::format("{} needs one pool for {}", name, type));
    }
}

} // namespace

void SpellsController::Describe(Fields& fields) {
    fields.Required("_spellSpawns", _spellSpawns);
    fields.Required("_spells", _spells);
    fields.Required("_spellHits", _spellHits);
    fields.Required("SpellShot", SpellShot);
    fields.Required("SpellHit", SpellHit);
    CheckCovers(fields, "_spellSpawns", _spellSpawns);
    CheckCovers(fields, "_spells", _spells);
    CheckCovers(fields, "_spellHits", _spellHits);
}

// The pools are set up in place, by reference. Each SpellsPool captures its own address in its
// subscriptions, so _spells must not grow or be reordered afterwards.
void SpellsController::Initialize() {
    for (SpellSpawnPool& pool : _spellSpawns) pool.Initialize(GetNode());
    for (SpellsPool& pool : _spells) pool.Initialize(GetNode(), *this);
    for (SpellHitsPool& pool : _spellHits) pool.Initialize(GetNode());
}

void SpellsController::PlaySpellSpawn(SpellSpawnType spawnType, Vec3 position, Quat rotation) {
    if (SpellSpawnPool* pool = FindPool(_spellSpawns, spawnType)) pool->PlayParticles(position, rotation);
}

void SpellsController::LaunchSpell(SpellProjectileType spellType, Vec3 position, Node& target, bool lockOnTarget,
                                   Vec3 offset, bool ignorePlayer) {
    SpellsPool* pool = FindPool(_spells, spellType);
    if (!pool) return;
    SoundInstance sound(SpellShot);
    sound.SetLabel("SpellProjectileType", EnumName(spellType));
    pool->LaunchSpell(position, target, lockOnTarget, offset, ignorePlayer).PlayInFlight(std::move(sound));
}

void SpellsController::PlaySpellsHit(SpellHitType hitType, Vec3 position, Quat rotation) {
    SpellHitsPool* pool = FindPool(_spellHits, hitType);
    const ParticleEffect* effect = pool ? pool->PlayParticles(position, rotation) : nullptr;
    // Without an effect there is no sound either, because the sound follows the effect's node.
    if (!effect) return;
    SoundInstance sound(SpellHit);
    sound.SetLabel("SpellHitType", EnumName(hitType));
    sound.Follow(effect->GetNode());
    sound.Start();
    sound.Release();
}

REGISTER_COMPONENT(SpellsController);

} // namespace game
