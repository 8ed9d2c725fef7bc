#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class ParticleEffect;

/// Lets time pass for the particle effects that have something to do. The others cost nothing.
class ParticleRunner {
public:
    /// For the application: once a frame, when everything has moved.
    void Advance();

    void Add(ParticleEffect& effect);
    /// Each playing has random numbers of its own, so that particles never disturb the game's.
    std::uint64_t NextSeed() { return ++playings; }

private:
    std::vector<Ref<ParticleEffect>> busy;
    std::uint64_t playings = 0;
};

} // namespace engine
