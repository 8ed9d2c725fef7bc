/*
 * Plays a group of scale states after a shared delay, and starts the particles when that delay is
 * over. PlaySpawnAnimation resets the clock and wakes the component, and OnFrame counts, updates
 * and puts it back to sleep once all the states have ended.
 */
#include "game/world/animation/ItemScaleSpawnAnimation.h"

#include "game/world/animation/StateGroup.h"

namespace game {

namespace {
constexpr float NoDelay = 0.01f;
}

void ItemScaleSpawnAnimation::Describe(Fields& fields) {
    fields.Optional("_spawnAnimations", _spawnAnimations);
    fields.Optional("_spawnParticles", _spawnParticles);
    CheckTargets(fields, _spawnAnimations);
}

void ItemScaleSpawnAnimation::PlaySpawnAnimation(float delay) {
    _delay = delay;
    _delayPassedTime = 0;
    _isStarted = false;
    // A delay of 0.01 or less starts the particles within this call, and _isStarted then keeps
    // OnFrame from starting them again.
    if (delay <= NoDelay) StartParticles();
    EnterAll(_spawnAnimations);
    _isPlaying = true;
    SetEnabled(true);
}

void ItemScaleSpawnAnimation::OnFrame() {
    if (_isPlaying) {
        _delayPassedTime += Time::Delta();
        if (_delayPassedTime < _delay) return;
        if (!_isStarted) StartParticles();
        _isPlaying = !UpdateAll(_spawnAnimations);
    }
    SetEnabled(_isPlaying);
}

void ItemScaleSpawnAnimation::StartParticles() {
    _isStarted = true;
    for (const Ref<ParticleEffect>& particles : _spawnParticles) particles->Play();
}

REGISTER_COMPONENT(ItemScaleSpawnAnimation);

} // namespace game
