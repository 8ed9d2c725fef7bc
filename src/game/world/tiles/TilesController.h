#pragma once

#include "game/Prelude.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {

class IAnalyticsService;
class TileOpenerBehaviour;

/// The level's registry of tiles: it starts them and their openers, restores them, and finds them.
class TilesController final : public Object {
public:
    void Construct(IAnalyticsService& analyticsService) { _analyticsService = &analyticsService; }

    void Initialize();
    void LoadTileState();

    /// The first tile whose box holds the point, or null.
    TileBehaviour* GetTileByPoint(Vec3 worldPoint) const;
    /// The tile with this id, or null.
    TileBehaviour* TryGetTileByIndex(int index) const;

    const std::vector<Ref<TileBehaviour>>& AllTiles() const { return _allTiles; }
    const std::vector<Ref<TileOpenerBehaviour>>& AllTileOpeners() const { return _allTileOpeners; }

    /// Also raised for each tile that is restored as opened, which happens before the level is built.
    Event<> OnTileOpened;

private:
    void OnTileStateChanged(TileBehaviour& tile, TileState state);

    std::vector<Ref<TileBehaviour>> _allTiles;
    std::vector<Ref<TileOpenerBehaviour>> _allTileOpeners;
    IAnalyticsService* _analyticsService = nullptr;
};

} // namespace game
