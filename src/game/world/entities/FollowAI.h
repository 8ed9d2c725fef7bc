#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/Prelude.h"

namespace game {

class IGameFactory;

/// A pet that trots after the player. It stays put unless `_onInit` is set, which no level does.
class FollowAI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

private:
    void OnFrame() override;

    Ref<NavAgent> navMeshAgent;
    Ref<Animator> animator;
    bool _onInit = false;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
