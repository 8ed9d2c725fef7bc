#pragma once

#include "game/Prelude.h"
#include "game/core/level/LevelType.h"

namespace game {

class CameraController;
class EnemyController;
class PlayerBehaviour;
class SpellsController;
class TilesController;

/// The root object of one build of a level, through which gameplay reaches the level's main parts.
class GameController final : public Object {
public:
    GameController(LevelType currentLevel, std::unique_ptr<game::TilesController> tilesController,
                   game::CameraController& cameraController, game::PlayerBehaviour& playerBehaviour,
                   game::SpellsController& spellsController, std::unique_ptr<game::EnemyController> enemyController);
    ~GameController() override;

    /// Brings the parts to life, in the order in which they depend on each other.
    Task<> Initialize();

    LevelType CurrentLevel() const { return _currentLevel; }
    game::TilesController& TilesController() const { return *_tilesController; }
    game::CameraController& CameraController() const { return *_cameraController; }
    game::PlayerBehaviour& PlayerBehaviour() const { return *_playerBehaviour; }
    game::SpellsController& SpellsController() const { return *_spellsController; }
    game::EnemyController& EnemyController() const { return *_enemyController; }

private:
    LevelType _currentLevel;
    std::unique_ptr<game::TilesController> _tilesController;
    Ref<game::CameraController> _cameraController;
    Ref<game::PlayerBehaviour> _playerBehaviour;
    Ref<game::SpellsController> _spellsController;
    std::unique_ptr<game::EnemyController> _enemyController;
};

} // namespace game
