#pragma once

#include "game/Prelude.h"

namespace game {

struct TileResourceData {
    void Describe(Fields& fields);

    int Type = 0;
    int Amount = 0;
};

struct TileRemoteData {
    void Describe(Fields& fields);

    int ID = 0;
    std::vector<TileResourceData> resources;
};

/// A designer's table of tile costs. The game does not read it.
struct TilesRemoteData {
    static constexpr std::string_view Folder = "tile-costs";

    void Describe(Fields& fields);
    void Init() {}

    std::vector<TileRemoteData> tiles;
};

} // namespace game
