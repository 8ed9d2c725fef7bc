#pragma once

#include "engine/render/effects/SpriteRenderer.h"
#include "game/Prelude.h"
#include "game/player/combat/PlayerCombat.h"

namespace game {

/// A spinning sprite that fades in while the player has a target and out when not. Faded out, its node is inactive.
class CombatSprite : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    /// Called just before the hidden sprite shows.
    virtual void OnAppearing() {}

    /// Null while there is nothing to show.
    CombatTarget* Target() const { return _combatTarget.Get(); }

    bool _showOnResources = false;
    float _fadeInTime = 0.2f;
    float _fadeOutTime = 0.5f;

private:
    void OnTargetSet(PlayerCombat& combat, CombatTarget* target);

    Ref<PlayerCombat> _playerCombat;
    /// Degrees a second about each axis.
    Vec3 _rotationSpeed;

    Ref<SpriteRenderer> _sprite;
    Ref<CombatTarget> _combatTarget;
    bool _isFadingIn = false;
    float _fullAlpha = 1;
    float _startAlpha = 0;
    float _passedT = 0;
};

} // namespace game
