/*
 * Gathers the scene's spawners, inactive ones included, and initializes each in turn.
 */
#include "game/player/enemies/EnemyController.h"

namespace game {

void EnemyController::Initialize() {
    _enemySpawners = Scene::FindAll<EnemySpawner>(Search::IncludeInactive);
    for (const Ref<EnemySpawner>& spawner : _enemySpawners) spawner->Initialize();
}

} // namespace game
