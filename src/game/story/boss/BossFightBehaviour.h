#pragma once

#include "game/Prelude.h"

namespace game {

class ApplicationStateMachine;
class IGameFactory;
class VovazavovBossBehaviour;

/// The fight that the player has to lose: after the sorcerer's blast the dream ends, and the next level begins.
class BossFightBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ApplicationStateMachine& applicationStateMachine) {
        _gameFactory = &gameFactory;
        _applicationStateMachine = &applicationStateMachine;
    }

    VovazavovBossBehaviour& Boss() const { return *vovazavovBossBehaviour; }

private:
    void OnFirstFrame() override;
    Task<> Lose();

    Ref<VovazavovBossBehaviour> vovazavovBossBehaviour;
    IGameFactory* _gameFactory = nullptr;
    ApplicationStateMachine* _applicationStateMachine = nullptr;
};

} // namespace game
