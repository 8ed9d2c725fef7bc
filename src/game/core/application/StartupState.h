#pragma once

#include "game/Prelude.h"
#include "game/core/application/IState.h"

namespace game {

class ApplicationStateMachine;
class ISaveLoadService;
class ISceneLoadService;
class IStartupFactory;

/// The application's first state: does the one-time start-up work, then moves on to the level entered last.
class StartupState final : public IState, public Object {
public:
    StartupState(ApplicationStateMachine& applicationStateMachine, ISceneLoadService& sceneLoadService,
                 IStartupFactory& startupFactory, ISaveLoadService& saveLoadService);

    Task<> Enter() override;
    void Exit() override {}

private:
    void EnterToGame();

    ApplicationStateMachine* _applicationStateMachine;
    ISceneLoadService* _sceneLoadService;
    IStartupFactory* _startupFactory;
    ISaveLoadService* _saveLoadService;
};

} // namespace game
