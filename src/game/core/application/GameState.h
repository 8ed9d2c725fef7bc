#pragma once

#include "game/Prelude.h"
#include "game/core/application/IState.h"

namespace game {

class IGameFactory;
class ILoadingScreenService;
class ISaveLoadService;
class ISceneLoadService;

/// The state in which a level is played. Each entry loads and builds its level behind the loading screen.
class GameState final : public IGameState, public Object {
public:
    GameState(IGameFactory& gameFactory, ISceneLoadService& sceneLoadService,
              ILoadingScreenService& loadingScreenService, ISaveLoadService& saveLoadService);

    /// Ignored while another entry is still loading or building its level.
    Task<> Enter(LevelType levelType, LoadingScreenType loadingScreenType) override;
    void Exit() override {}

private:
    void SetLevelData(LevelType levelType);

    IGameFactory* _gameFactory;
    ISceneLoadService* _sceneLoadService;
    ILoadingScreenService* _loadingScreenService;
    ISaveLoadService* _saveLoadService;
    /// Lives in the entry that is loading or building, and so ends with it however it ends.
    Ref<Object> _entryUnderWay;
};

} // namespace game
