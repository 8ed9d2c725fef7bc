#pragma once

#include "game/Prelude.h"
#include "game/core/pools/AbsorbingGameResourcePool.h"
#include "game/core/pools/IGamePoolService.h"

namespace game {

class IStartupFactory;

/// Keeps a pool of items for every kind in the catalogue, for as long as the level's scene lives.
class GamePoolService final : public IGamePoolService {
public:
    explicit GamePoolService(IStartupFactory& startupFactory) : _startupFactory(&startupFactory) {}

    void Initialize() { CreateAbsorbingPool(); }
    void Dispose();

    AbsorbingGameResource& GetAbsorbingGameResource(GameResourceType type) override;

private:
    static constexpr int DefaultCapacity = 20;
    static constexpr int MaxSize = 100;

    void CreateAbsorbingPool();

    std::map<GameResourceType, AbsorbingGameResourcePool> _absorbingGameResourcePools;
    IStartupFactory* _startupFactory;
};

} // namespace game
