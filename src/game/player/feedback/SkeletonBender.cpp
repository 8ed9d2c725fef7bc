/*
 * Bends a figure through its constraint's weight, which OnFrame changes at _bendSpeed with
 * multiplyer as the direction. OnGetHit aims the bone and sets multiplyer to 1; at full weight
 * OnFrame switches it to _returnMultiplyer, and the figure eases back.
 */
#include "game/player/feedback/SkeletonBender.h"

namespace game {

void SkeletonBender::Describe(Fields& fields) {
    fields.Required("_pointTransformationTransform", _pointTransformationTransform);
    fields.Required("_bendTarget", _bendTarget);
    fields.Required("_constrain", _constrain);
    fields.Required("_combatTarget", _combatTarget);
    fields.Required("_upBend", _upBend);
    fields.Required("_downBend", _downBend);
    fields.Required("_rightBend", _rightBend);
    fields.Required("_leftBend", _leftBend);
    fields.Required("_bendSpeed", _bendSpeed);
    fields.Optional("_returnMultiplyer", _returnMultiplyer);
    fields.Optional("_hitParticles", _hitParticles);
    fields.Optional("_minTimeToUpdate", _minTimeToUpdate);
}

void SkeletonBender::OnWake() {
    _combatTarget->OnGetHit.Subscribe(*this, &SkeletonBender::OnGetHit);
    _constrain->SetWeight(0);
}

void SkeletonBender::OnFrame() {
    _passedTime += Time::Delta();
    // With _bendSpeed 5 and the default return of -0.5, a bend from rest takes 0.2 seconds and the
    // way back 0.4.
    _constrain->SetWeight(_constrain->Weight() + _bendSpeed * multiplyer * Time::Delta());
    if (_constrain->Weight() >= 1) multiplyer = _returnMultiplyer;
}

void SkeletonBender::OnGetHit(CombatTarget& target, int, Vec3 origin) {
    // A hit too soon after the last bend gives neither bend nor particles.
    if (_passedTime < _minTimeToUpdate) return;
    _passedTime = 0;
    multiplyer = 1;

    Vec3 away = Normalized(-Flattened(_pointTransformationTransform->WorldToLocal(origin)));
    // An origin straight above or below leaves no direction to go by.
    if (away == Vec3()) away = axis::Forward;
    const Node& lengthwise = away.z > 0 ? *_downBend : *_upBend;
    const Node& sideways = away.x > 0 ? *_rightBend : *_leftBend;
    // A local origin of (3, 0, 4) gives away as (-0.6, 0, -0.8): _upBend and _leftBend are chosen,
    // and the aim lies 0.6 of the way to _leftBend.
    _bendTarget->SetPosition(Lerp(lengthwise.Position(), sideways.Position(), std::abs(away.x)));

    if (!_hitParticles) return;
    Node& burst = _hitParticles->GetNode();
    burst.SetPosition({target.Position().x, burst.Position().y, target.Position().z});
    _hitParticles->Play();
}

REGISTER_COMPONENT(SkeletonBender);

} // namespace game
