#pragma once

#include "game/Prelude.h"
#include "game/world/resources/AbsorbingGameResource.h"

namespace game {

/// Hands out the level's flying resource items.
class IGamePoolService {
public:
    virtual ~IGamePoolService() = default;

    /// An active item of this kind, which goes back to its pool when it despawns. For a kind that the catalogue
    /// lacks, a new piece of armour that belongs to no pool.
    virtual AbsorbingGameResource& GetAbsorbingGameResource(GameResourceType type) = 0;
};

} // namespace game
