/*
 * Collects the scene's tiles and openers, prepares them, and passes on news of opened tiles.
 * Initialize must run before LoadTileState, which walks the list it fills. Both lookups scan that
 * list in order, so their cost grows with the number of tiles.
 */
#include "game/world/tiles/TilesController.h"

#include "game/services/analytics/IAnalyticsService.h"
#include "game/services/publisher/JVRemoteConfig.h"
#include "game/services/publisher/RemoteConfigKeyConstants.h"
#include "game/world/openers/TileOpenerBehaviour.h"

namespace game {

void TilesController::Initialize() {
    _allTiles = Scene::FindAll<TileBehaviour>();
    _allTileOpeners = Scene::FindAll<TileOpenerBehaviour>();

    const float costMultiplier = Jolvane::JVRemoteConfig::GetFloat(RemoteConfigKeyConstants::TileOpenerCostMultiplier);
    for (const Ref<TileOpenerBehaviour>& opener : _allTileOpeners) opener->Initialize(costMultiplier);
    for (const Ref<TileBehaviour>& tile : _allTiles) {
        tile->Initialize();
        // Subscribed before any state is loaded, so openings restored from the save reach the
        // handler as well.
        tile->OnStateChanged.Subscribe(*this, &TilesController::OnTileStateChanged);
    }
}

void TilesController::LoadTileState() {
    for (const Ref<TileBehaviour>& tile : _allTiles) tile->LoadTileState();
}

TileBehaviour* TilesController::GetTileByPoint(Vec3 worldPoint) const {
    for (const Ref<TileBehaviour>& tile : _allTiles) {
        if (tile && tile->Bounds().Contains(worldPoint)) return tile.Get();
    }
    return nullptr;
}

TileBehaviour* TilesController::TryGetTileByIndex(int index) const {
    for (const Ref<TileBehaviour>& tile : _allTiles) {
        if (tile && tile->IdProperty().Id() == index) return tile.Get();
    }
    return nullptr;
}

void TilesController::OnTileStateChanged(TileBehaviour& tile, TileState state) {
    if (state != TileState::Opened) return;
    // Analytics hears of a tile only when its id has just entered the save, while OnTileOpened
    // follows every opening, restored ones included.
    if (tile.IsNewlyRecorded()) _analyticsService->TileOpened(tile.IdProperty().Id());
    OnTileOpened.Raise();
}

} // namespace game
