/*
 * Init waits for the level's factory, and then BuildRows goes through the catalogue and makes a
 * row for each model under the collector node, starting at the player's present total. Construct
 * has to come first, since both steps use the pointers that it stores.
 */
#include "game/ui/hud/ResourcesUI.h"

#include "game/core/application/IStartupFactory.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/pools/GameResourceModelsPool.h"
#include "game/ui/hud/ResourceItemUI.h"
#include "game/world/resources/PlayerResourcesHolder.h"

namespace game {

void ResourcesUI::Describe(Fields& fields) {
    BaseUIBehaviour::Describe(fields);
    fields.Required("_resourceItemUITemplate", _resourceItemUITemplate);
    fields.Required("_resourceCollector", _resourceCollector);
}

void ResourcesUI::Construct(IStartupFactory& startupFactory, IGameFactory& gameFactory) {
    _startupFactory = &startupFactory;
    _gameFactory = &gameFactory;
}

void ResourcesUI::Init() {
    BaseUIBehaviour::Init();
    _gameFactory->WhenInitialized(*this, &ResourcesUI::BuildRows);
}

void ResourcesUI::CreateNewResource(GameResourceType gameResource, Asset<Sprite> sprite, float initCount) const {
    _resourceItemUITemplate.Instantiate<ResourceItemUI>(_resourceCollector.Get())
        .Initialize(std::move(sprite), initCount, gameResource);
}

void ResourcesUI::BuildRows() const {
    for (const auto& model : _startupFactory->GameResourceModelsPool().ScriptableGameResourceModels()) {
        const GameResourceType type = model->GameResourceType();
        // A row moves itself to the top when its total is not 0, so the last such kind in the
        // catalogue starts out on top.
        CreateNewResource(type, model->IconSpriteSprite(), PlayerResourcesHolder::Instance()->Total(type));
    }
}

REGISTER_COMPONENT(ResourcesUI);

} // namespace game
