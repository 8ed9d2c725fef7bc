/*
 * Builds a display line for each entry of a price and finds lines again by resource kind, so that
 * an arrival can raise the right count. Construct must come before Initialize, which looks up the
 * icons through the startup factory.
 */
#include "game/ui/world/WorldResourcesUI.h"

#include "game/core/application/IStartupFactory.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/pools/GameResourceModelsPool.h"
#include "game/player/camera/CameraController.h"

namespace game {

void WorldResourcesUI::Describe(Fields& fields) {
    fields.Required("_displayTemplate", _displayTemplate);
    fields.Optional("_rotateToCamera", _rotateToCamera);
}

void WorldResourcesUI::Construct(IGameFactory& gameFactory, IStartupFactory& startupFactory) {
    _gameFactory = &gameFactory;
    _startupFactory = &startupFactory;
}

void WorldResourcesUI::Initialize(std::span<const TileOpenerData> tileOpenerData) {
    _displays.clear();
    for (const TileOpenerData& line : tileOpenerData) {
        const ScriptableGameResourceModel* model =
            _startupFactory->GameResourceModelsPool().GetResourceOfType(line.GameResourceType());
        auto& display = _displayTemplate.Instantiate<WorldResourceItemDisplayUI>(&GetNode());
        // A kind without a model still gets its line, with a null icon.
        display.SetData(line.CurrentCount, line.TargetCount(), model ? model->IconSpriteSprite() : nullptr);
        _displays.emplace(line.GameResourceType(), display);
    }
    // The flat pose is set once, since OnLateFrame leaves the rotation alone when _rotateToCamera
    // is off.
    if (!_rotateToCamera) GetNode().SetRotation(Euler({90, 0, 0}));
}

void WorldResourcesUI::AddOneToResourceCount(GameResourceType gameResourceType) {
    if (const auto display = _displays.find(gameResourceType); display != _displays.end())
        display->second->AddOneToResource();
}

void WorldResourcesUI::OnLateFrame() {
    // Copies the controller's rotation whole, so the lines stay parallel to its node rather than
    // pointing at it.
    if (_rotateToCamera && _gameFactory->IsLevelBuilt())
        GetNode().SetRotation(_gameFactory->GameController().CameraController().GetNode().Rotation());
}

REGISTER_COMPONENT(WorldResourcesUI);

} // namespace game
