#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/Prelude.h"
#include "game/world/zones/PlayerTriggerZone.h"

namespace game {

class BaseEnemy;
class DemonAnimator;
class IGameFactory;
class WizardNpcBehaviour;

/// The headmaster practises his beam until the player comes near; then the demon strikes him down, and the player
/// has a fight on their hands.
class VidovodDeathEventController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    PlayerTriggerZone& Zone() const { return *playerTriggerZone; }
    BaseEnemy& Demon() const { return *baseEnemy; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void SetDemonHarmless(bool value);
    Task<> Play();
    void OnVidovodDied();
    Task<> ReleaseDemon();

    Ref<WizardNpcBehaviour> wizardNpcBehaviour;
    Ref<PlayerTriggerZone> playerTriggerZone;
    Ref<BaseEnemy> baseEnemy;
    Ref<DemonAnimator> demonAnimator;
    Ref<Collider> enemyCollider;
    Ref<ParticleEffect> enemyAttackParticleSystem;
    Ref<Node> attackTarget;
    Ref<Node> demonAttackPoint;
    Ref<Node> cameraLookPoint;

    bool _isDemonHarmless = false;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
