#pragma once

#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"
#include "game/player/spells/SpellEffectTypes.h"

namespace game {

/// A fixed number of copies of one effect, played in turn: the oldest starts again when more are needed.
class ParticlesPool {
public:
    void Describe(Fields& fields);

    void Initialize(Node& parent);
    /// Null when the pool has no copies.
    ParticleEffect* PlayParticles(Vec3 position, Quat rotation);

private:
    Template _template;
    int _startCount = 0;
    std::size_t _currentIndex = 0;
    std::vector<Ref<ParticleEffect>> _allParticles;
};

/// The pool for one value of an enumeration.
template <class Kind>
class TypedParticlesPool : public ParticlesPool {
public:
    void Describe(Fields& fields) {
        fields.Required("_spawnType", _spawnType);
        ParticlesPool::Describe(fields);
    }

    Kind Type() const { return _spawnType; }

private:
    Kind _spawnType{};
};

using SpellSpawnPool = TypedParticlesPool<SpellSpawnType>;
using SpellHitsPool = TypedParticlesPool<SpellHitType>;

} // namespace game
