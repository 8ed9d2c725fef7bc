#pragma once

#include "engine/render/Sprite.h"
#include "game/Prelude.h"
#include "game/ui/panels/BaseUIBehaviour.h"
#include "game/world/resources/GameResourceType.h"

namespace game {

class IGameFactory;
class IStartupFactory;

/// Builds the HUD's counters with the level, one for each kind of the catalogue.
class ResourcesUI final : public BaseUIBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(IStartupFactory& startupFactory, IGameFactory& gameFactory);

    void Init() override;
    void CreateNewResource(GameResourceType gameResource, Asset<Sprite> sprite, float initCount) const;

private:
    void BuildRows() const;

    Template _resourceItemUITemplate;
    Ref<Node> _resourceCollector;
    IStartupFactory* _startupFactory = nullptr;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
