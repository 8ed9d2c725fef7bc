#pragma once

#include "game/Prelude.h"
#include "game/ui/world/WorldResourceItemDisplayUI.h"
#include "game/world/openers/TileOpenerData.h"

namespace game {

class IGameFactory;
class IStartupFactory;

/// An opener's price, a line for each kind: over the opener and facing the camera, or lying flat for the map.
class WorldResourcesUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, IStartupFactory& startupFactory);

    void Initialize(std::span<const TileOpenerData> tileOpenerData);
    /// A kind without a line is ignored.
    void AddOneToResourceCount(GameResourceType gameResourceType);

private:
    void OnLateFrame() override;

    Template _displayTemplate;
    bool _rotateToCamera = true;

    std::map<GameResourceType, Ref<WorldResourceItemDisplayUI>> _displays;
    IGameFactory* _gameFactory = nullptr;
    IStartupFactory* _startupFactory = nullptr;
};

} // namespace game
