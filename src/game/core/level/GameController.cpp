/*
 * Holds a level's main parts and starts them in a fixed order. `Initialize` runs as a coroutine:
 * camera, tiles, enemies and spells come first, then the saved tile state, a pause, and the
 * player.
 */
#include "game/core/level/GameController.h"

#include "game/player/PlayerBehaviour.h"
#include "game/player/camera/CameraController.h"
#include "game/player/enemies/EnemyController.h"
#include "game/player/spells/SpellsController.h"
#include "game/world/locations/LocationColorChanger.h"
#include "game/world/tiles/TilesController.h"

namespace game {

namespace {
/// Game time for the restored tiles to settle before the player steps onto them.
constexpr float SettleTime = 1;
} // namespace

// The controller owns the tiles and enemies, and only refers to the camera, player and spells.
GameController::GameController(LevelType currentLevel, std::unique_ptr<game::TilesController> tilesController,
                               game::CameraController& cameraController, game::PlayerBehaviour& playerBehaviour,
                               game::SpellsController& spellsController,
                               std::unique_ptr<game::EnemyController> enemyController)
    : _currentLevel(currentLevel),
      _tilesController(std::move(tilesController)),
      _cameraController(cameraController),
      _playerBehaviour(playerBehaviour),
      _spellsController(spellsController),
      _enemyController(std::move(enemyController)) {}

// Defined here because destroying the owned tiles and enemies needs their full types, which the
// header only declares.
GameController::~GameController() = default;

Task<> GameController::Initialize() {
    _cameraController->Initialize();
    _tilesController->Initialize();
    _enemyController->Initialize();
    _spellsController->Initialize();
    // Restored before the delay, so that the tiles have the whole `SettleTime` before the player
    // starts.
    _tilesController->LoadTileState();
    co_await Delay(SettleTime);
    _playerBehaviour->Initialize();
    // A scene without a `LocationColorChanger` is allowed and skips this step.
    if (auto* colors = Scene::FindFirst<LocationColorChanger>()) colors->OnLevelLoaded(static_cast<int>(_currentLevel));
}

} // namespace game
