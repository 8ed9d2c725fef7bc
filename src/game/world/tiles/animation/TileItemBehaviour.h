#pragma once

#include "game/Prelude.h"
#include "game/world/tiles/animation/TilePiece.h"

namespace game {

enum class TileItemType { Environment, Entity };

/// Something that stands on a tile, and pops up when the tile opens.
class TileItemBehaviour final : public TilePiece {
public:
    void Describe(Fields& fields) override { fields.Optional("itemType", itemType); }

    game::TileItemType TileItemType() const { return itemType; }

    Task<> ShowAnimated(float delay);

private:
    void OnFirstFrame() override { RememberPosition(); }

    game::TileItemType itemType = TileItemType::Environment;
};

} // namespace game
