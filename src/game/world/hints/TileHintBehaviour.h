#pragma once

#include "game/Prelude.h"
#include "game/world/hints/PathHintBehaviour.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {

/// Shows the trail to a target, when asked, until a tile opens.
class TileHintBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Does nothing once the tile is opened.
    void TryShow();

private:
    void OnFirstFrame() override;
    void OnTileStateChanged(TileBehaviour& tile, TileState state);

    Ref<PathHintBehaviour> pathHintBehaviour;
    Ref<TileBehaviour> targetTile;
    Ref<Node> target;
};

} // namespace game
