#pragma once

#include "game/Prelude.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {

/// A child of a tile that stands for it on the map, for as long as the tile is opened.
class MinimapTileSpriteEditor final : public Component {
private:
    void OnFirstFrame() override;
    void Refresh() const { GetNode().SetActive(_parentTileBehaviour->IsOpened()); }

    Ref<TileBehaviour> _parentTileBehaviour;
};

} // namespace game
