/*
 * Lays an effect along the line between an origin and a target, and switches its particles, line
 * and laser together. Each of those parts is optional and skipped when absent. The wand calls
 * `Detach` once, then `SetPlaying` and `UpdateLook` as it attacks.
 */
#include "game/player/combat/ParticlesOnTarget.h"

namespace game {

void ParticlesOnTarget::Describe(Fields& fields) {
    fields.Required("_particleTransform", _particleTransform);
    fields.Optional("_particles", _particles);
    fields.Optional("_snapToTarget", _snapToTarget);
    fields.Optional("_updatePositionAfterStopped", _updatePositionAfterStopped);
    fields.Optional("_origin", _origin);
    fields.Optional("_updateScale", _updateScale);
    fields.Optional("_distanceToFullScaleZ", _distanceToFullScaleZ);
    fields.Optional("_fullScaleZ", _fullScaleZ);
    fields.Optional("_line", _line);
    fields.Optional("_laser", _laser);
    fields.Check(_distanceToFullScaleZ > 0, "_distanceToFullScaleZ must be above 0");
}

void ParticlesOnTarget::Detach() {
    _particleTransform->SetParent(nullptr);
    // Needed here because the wand starts out regarding its beams as stopped and would not pass on
    // a first stop.
    SetPlaying(false);
}

void ParticlesOnTarget::SetPlaying(bool value) {
    _isPlaying = value;
    if (_laser) value ? _laser->EnablePrepare() : _laser->DisablePrepare();
    if (_line) _line->SetEnabled(value);
    if (_particles) value ? _particles->Play() : _particles->Stop();
}

void ParticlesOnTarget::UpdateLook(Vec3 target) const {
    // Without an origin the effect is never moved.
    if (!_origin || (!_isPlaying && !_updatePositionAfterStopped)) return;
    const Vec3 origin = _origin->Position();
    _particleTransform->SetPosition(_snapToTarget ? target : origin);
    // The position is set first, since the direction is taken from it.
    _particleTransform->LookAt(_snapToTarget ? origin : target);
    if (!_updateScale) return;
    Vec3 scale = _particleTransform->LocalScale();
    // Not capped: at a distance of 6, with 4 for full scale and a full scale of 1, the length
    // becomes 1.5.
    scale.z = Distance(origin, target) / _distanceToFullScaleZ * _fullScaleZ;
    _particleTransform->SetLocalScale(scale);
}

} // namespace game
