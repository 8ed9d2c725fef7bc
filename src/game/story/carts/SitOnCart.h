#pragma once

#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"

namespace game {

class IGameFactory;
class PlayerBehaviour;

/// The seat of a cart: the first time that the player steps in of their own accord, it reports them.
class SitOnCart final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    bool IsTeleported() const { return _teleported; }

    Event<PlayerBehaviour&> OnSit;

private:
    void OnFirstFrame() override;
    void OnTriggerEntered(Collider& other) override;

    Ref<ParticleEffect> _onSitParticles;
    bool _teleported = false;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
