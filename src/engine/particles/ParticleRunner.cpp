/*
 * Advances each listed effect by the frame's time, and drops those that are gone or have nothing
 * left to do.
 */
#include "engine/particles/ParticleRunner.h"

#include "engine/particles/ParticleEffect.h"

namespace engine {

void ParticleRunner::Advance() {
    std::erase_if(busy, [](const Ref<ParticleEffect>& effect) { return !effect || !effect->Advance(Time::Delta()); });
}

void ParticleRunner::Add(ParticleEffect& effect) {
    busy.emplace_back(effect);
}

} // namespace engine
