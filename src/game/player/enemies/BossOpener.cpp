/*
 * Checks its tiles whenever one changes state and once the factory is initialized, and has the
 * spawner bring the boss when they allow it.
 */
#include "game/player/enemies/BossOpener.h"

#include "game/core/level/IGameFactory.h"
#include "game/player/enemies/EnemySpawner.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {

void BossOpener::Describe(Fields& fields) {
    fields.Optional("tiles", tiles);
    fields.Required("enemySpawner", enemySpawner);
}

void BossOpener::OnFirstFrame() {
    for (const Ref<TileBehaviour>& tile : tiles) tile->OnStateChanged.Subscribe(*this, &BossOpener::Check);
    _gameFactory->WhenInitialized(*this, &BossOpener::Check);
}

void BossOpener::Check() {
    const auto isOpened = [](const Ref<TileBehaviour>& tile) { return tile->IsOpened(); };
    // An empty list counts as all open. A spent spawner leaves the flag unset, so a later check
    // asks again.
    if (_hasCalled || !std::ranges::all_of(tiles, isOpened) || enemySpawner->IsSpent()) return;
    _hasCalled = true;
    enemySpawner->Respawn();
}

REGISTER_COMPONENT(BossOpener);

} // namespace game
