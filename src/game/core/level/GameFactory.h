#pragma once

#include "game/Prelude.h"
#include "game/core/application/SceneLoading.h"
#include "game/core/level/IGameFactory.h"

namespace game {

class IAnalyticsService;
class IInjectService;
class ISaveLoadService;

/// Records the level as the current one, creates its controllers and initialises them.
class GameFactory final : public IGameFactory, public Object {
public:
    GameFactory(ISaveLoadService& saveLoadService, IInjectService& injectService, IAnalyticsService& analyticsService);

    Task<> Initialize(LevelType levelType) override;
    game::GameController& GameController() const override;
    LevelData* CurrentLevelData() const override;
    bool IsLevelBuilt() const override { return _isLevelBuilt; }

    /// Makes a copy of the template at the top of the level's scene, and returns its `T`.
    template <class T>
    Task<Ref<T>> LoadAndInstantiate(std::string key) {
        const Template source = co_await LoadTemplateAsync(std::move(key));
        co_return source.Instantiate<T>();
    }

private:
    Task<> InitializeGameController(LevelType levelType);
    std::unique_ptr<TilesController> InstantiateTilesController() const;
    std::unique_ptr<EnemyController> InstantiateEnemyController() const;
    static PlayerBehaviour& RegisterPlayerBehaviour();
    void SaveLevelType(LevelType levelType);
    void ForgetLevel();

    std::unique_ptr<game::GameController> _gameController;
    std::optional<LevelType> _loadedLevel;
    bool _isLevelBuilt = false;
    ISaveLoadService* _saveLoadService;
    IInjectService* _injectService;
    IAnalyticsService* _analyticsService;
};

} // namespace game
