/*
 * Wraps the shot in two optional displays: an image that fills while the enemy winds up, and a rig
 * target set to the player. Enter starts both, and Exit empties the image and clears the target
 * even when the attack is cut short.
 */
#include "game/player/enemies/ai/AiStateRangeAttack.h"

#include "game/player/PlayerBehaviour.h"
#include "game/player/enemies/BaseEnemy.h"

namespace game {

void AiStateRangeAttack::Describe(Fields& fields) {
    AiStateShot::Describe(fields);
    fields.Optional("_wandCombatTarget", _wandCombatTarget);
}

void AiStateRangeAttack::Enter() {
    AiStateShot::Enter();
    EmptyImage();
    if (_image) _filling = tween::Fill(*_image, 1, WindUpTime());
    if (!_wandCombatTarget) return;
    _wandCombatTarget->SetOriginTransform(Enemy().GetNode());
    _wandCombatTarget->SetCombatTarget(Enemy().Player().GetComponent<CombatTarget>());
}

void AiStateRangeAttack::Exit() {
    AiStateShot::Exit();
    EmptyImage();
    if (_wandCombatTarget) _wandCombatTarget->SetCombatTarget(nullptr);
}

void AiStateRangeAttack::EmptyImage() {
    // Killed first, or a running tween would fill the image again.
    _filling.Kill();
    if (_image) _image->SetFillAmount(0);
}

} // namespace game
