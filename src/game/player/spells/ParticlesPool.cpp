/*
 * Copies are made up front and handed out in a ring, so playing an effect never creates one.
 */
#include "game/player/spells/ParticlesPool.h"

namespace game {

void ParticlesPool::Describe(Fields& fields) {
    fields.Required("_template", _template);
    fields.Required("_startCount", _startCount);
}

void ParticlesPool::Initialize(Node& parent) {
    for (int i = 0; i < _startCount; ++i) _allParticles.emplace_back(_template.Instantiate<ParticleEffect>(&parent));
}

ParticleEffect* ParticlesPool::PlayParticles(Vec3 position, Quat rotation) {
    if (_allParticles.empty()) return nullptr;
    ParticleEffect& effect = *_allParticles[_currentIndex];
    // With three copies the index runs 0, 1, 2, 0. The check for an empty pool also prevents a
    // division by zero here.
    _currentIndex = (_currentIndex + 1) % _allParticles.size();
    effect.GetNode().SetPosition(position);
    effect.GetNode().SetRotation(rotation);
    effect.Play();
    return &effect;
}

} // namespace game
