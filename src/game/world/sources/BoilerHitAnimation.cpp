/*
 * Turns health into a height for the potion and a size for its vapour, and glides both there.
 * OnHpChanged sets new targets and switches OnFrame on, which switches itself off once the potion
 * is level with its target.
 */
#include "game/world/sources/BoilerHitAnimation.h"

namespace game {

void BoilerHitAnimation::Describe(Fields& fields) {
    SourceLook::Describe(fields);
    fields.Required("_potionPlane", _potionPlane);
    fields.Required("_fullHpPosition", _fullHpPosition);
    fields.Required("_zeroHpPosition", _zeroHpPosition);
    fields.Required("_particlesParent", _particlesParent);
    fields.Optional("_fullHpScale", _fullHpScale);
    fields.Optional("_zeroHpScale", _zeroHpScale);
    fields.Optional("_speed", _speed);
}

void BoilerHitAnimation::OnFirstFrame() {
    SourceLook::OnFirstFrame();
    SetTargets(gameResourceSourceBehaviour->Health());
    // The first look is set directly, so nothing glides when the scene opens.
    _potionPlane->SetLocalPosition(_targetPosition);
    _particlesParent->SetLocalScale(_targetScale);
}

void BoilerHitAnimation::OnFrame() {
    const float step = _speed * Time::Delta();
    _potionPlane->SetLocalPosition(MoveTowards(_potionPlane->LocalPosition(), _targetPosition, step));
    _particlesParent->SetLocalScale(MoveTowards(_particlesParent->LocalScale(), _targetScale, step));
    SetEnabled(Distance(_potionPlane->LocalPosition(), _targetPosition) >= MinDirectionLength);
}

void BoilerHitAnimation::OnHpChanged(int newHp) {
    SetTargets(newHp);
    // Switched off at zero, since the scale for empty is 0.1 by default and would still show some
    // vapour.
    _particlesParent->SetActive(newHp != 0);
    SetEnabled(true);
}

void BoilerHitAnimation::SetTargets(int health) {
    // Divided as floats, or 3 of 4 would give 0 and not 0.75. StartHp() must not be 0.
    const float fullness = static_cast<float>(health) / static_cast<float>(StartHp());
    _targetPosition = Lerp(_zeroHpPosition, _fullHpPosition, fullness);
    _targetScale = Lerp(_zeroHpScale, _fullHpScale, fullness);
}

REGISTER_COMPONENT(BoilerHitAnimation);

} // namespace game
