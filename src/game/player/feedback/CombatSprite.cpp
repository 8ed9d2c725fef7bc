/*
 * Fades the sprite by moving its alpha from where it stood at the last turn to full or zero.
 * OnTargetSet picks the direction and wakes the node; OnFrame runs the fade and puts the node to
 * sleep once it is out.
 */
#include "game/player/feedback/CombatSprite.h"

namespace game {

void CombatSprite::Describe(Fields& fields) {
    fields.Required("_playerCombat", _playerCombat);
    fields.Optional("_rotationSpeed", _rotationSpeed);
    _sprite = GetComponent<SpriteRenderer>();
    fields.Check(GetComponent<SpriteRenderer>(), "it needs a SpriteRenderer on its node");
    fields.Check(_fadeInTime > 0 && _fadeOutTime > 0, "both animation times must be above 0");
}

void CombatSprite::OnFirstFrame() {
    // This alpha is the upper end of each fade, so it is read before it is zeroed.
    _fullAlpha = _sprite->Alpha();
    _sprite->SetAlpha(0);
    _playerCombat->CombatTargetChanged.Subscribe(*this, &CombatSprite::OnTargetSet);
    GetNode().SetActive(false);
}

void CombatSprite::OnFrame() {
    _passedT = Clamp01(_passedT + Time::Delta() / (_isFadingIn ? _fadeInTime : _fadeOutTime));
    _sprite->SetAlpha(Lerp(_startAlpha, _isFadingIn ? _fullAlpha : 0, _passedT));
    GetNode().Rotate(Euler(_rotationSpeed * Time::Delta()));
    if (!_isFadingIn && _passedT >= 1) GetNode().SetActive(false);
}

void CombatSprite::OnTargetSet(PlayerCombat&, CombatTarget* target) {
    const bool shows = target && (_showOnResources || !target->IsResource());
    _combatTarget = shows ? target : nullptr;
    // Going from one shown target to another restarts no fade; only _combatTarget changes.
    if (std::exchange(_isFadingIn, shows) == shows) return;

    // A fade may turn midway: at half alpha, fading out starts from half and still takes the whole
    // _fadeOutTime.
    _startAlpha = _sprite->Alpha();
    _passedT = 0;
    if (!shows || GetNode().IsActive()) return;
    OnAppearing();
    GetNode().SetActive(true);
}

} // namespace game
