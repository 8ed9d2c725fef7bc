#pragma once

#include "game/core/foundation/ImprovedBehaviour.h"

namespace engine {
class Animator;
class Joystick;
class ParticleEffect;
} // namespace engine

namespace game {

/// The owl that announces an interstitial. Its own animator flies it, and tells it each stage of the path through
/// the event "DropMail".
class AdOwl final : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;

    Vec3 SpawnOffset() const { return _spawnOffset; }
    Node& MailTranform() const;

    /// At the right stage the letter falls, and the player is held still until `OnMailDrop`.
    void DropMail(int stage);
    /// Opens the letter, and takes it and the owl away in a puff.
    void Vanish();

    /// The player has had time to see the letter.
    Event<> OnMailDrop;

private:
    void OnWake() override;
    void OnDestroyed() override;
    Task<> Deliver();
    void GiveJoystickBack();

    Ref<Animator> _mailAnimation;
    Vec3 _spawnOffset;
    int _pathStageDropIndex = 2;
    float _onMailDropDelay = 2;
    Ref<ParticleEffect> _poof;

    bool _hasDropped = false;
    Ref<Joystick> _hiddenJoystick;
};

} // namespace game
