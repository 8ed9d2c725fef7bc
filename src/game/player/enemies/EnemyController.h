#pragma once

#include "game/Prelude.h"
#include "game/player/enemies/EnemySpawner.h"

namespace game {

/// Finds and starts the spawners of a level.
class EnemyController final : public Object {
public:
    void Initialize();

    const std::vector<Ref<EnemySpawner>>& EnemySpawners() const { return _enemySpawners; }

private:
    std::vector<Ref<EnemySpawner>> _enemySpawners;
};

} // namespace game
