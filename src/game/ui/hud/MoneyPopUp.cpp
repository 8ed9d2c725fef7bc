/*
 * Makes two rings of pop-up texts when the level is ready and plays them over points of the world.
 * Each request turns its point into a canvas position and starts the next pop-up of its ring, so
 * none are created during play. Initialize sets the camera last, and both show methods return
 * without one, so they never ask an unfilled ring for a pop-up.
 */
#include "game/ui/hud/MoneyPopUp.h"

#include "game/core/level/IGameFactory.h"
#include "game/player/camera/CameraController.h"

namespace game {

PopUpText& MoneyPopUp::Ring::Next() {
    // The old index is used while the next is stored: in a ring of 256, pop-up 255 is returned and
    // the index goes back to 0. An empty ring would mean a remainder by zero, hence the check on
    // the counts in Describe.
    return *popUps[std::exchange(index, (index + 1) % popUps.size())];
}

void MoneyPopUp::Describe(Fields& fields) {
    fields.Optional("_popUpsCount", _popUpsCount);
    fields.Optional("levelPopUpsCount", levelPopUpsCount);
    fields.Required("_textPopUpTemplate", _textPopUpTemplate);
    fields.Required("_lowLevelPopUps", _lowLevelPopUps);
    fields.Optional("_popUpScale", _popUpScale);
    fields.Required("_canvas", _canvas);
    fields.Check(_popUpsCount > 0 && levelPopUpsCount > 0, "each ring needs a pop-up");
}

void MoneyPopUp::ShowPopUp(Vec3 worldPosition, Asset<Sprite> icon, int amount, float scale, float timeScale,
                           bool isGolden) {
    if (!_mainCamera) return;
    _allPopUps.Next().Show(ConvertWorldPositionToCanvas(worldPosition), std::move(icon), amount, _popUpScale * scale,
                           timeScale, isGolden);
}

// Level pop-ups have their own ring, so a burst of resource pop-ups cannot cut them short.
void MoneyPopUp::ShowLevelPopUp(Vec3 worldPosition, int level) {
    if (_mainCamera)
        _allLevelPopUps.Next().ShowLowLevel(ConvertWorldPositionToCanvas(worldPosition), _popUpScale, 1, level);
}

Vec2 MoneyPopUp::ConvertWorldPositionToCanvas(Vec3 worldPosition) const {
    // Taking off a half moves the origin from the viewport's corner to its middle: (0.75, 0.5) on
    // a canvas of 1000 by 600 becomes (250, 0).
    return (Vec2(_mainCamera->WorldToViewport(worldPosition)) - 0.5f) * _canvas->Size();
}

void MoneyPopUp::OnFirstFrame() {
    _gameFactory->WhenInitialized(*this, &MoneyPopUp::Initialize);
}

void MoneyPopUp::Initialize() {
    _allPopUps = CreatePopUps(_textPopUpTemplate, _popUpsCount);
    _allLevelPopUps = CreatePopUps(_lowLevelPopUps, levelPopUpsCount);
    _mainCamera = _gameFactory->GameController().CameraController().MainCamera();
}

MoneyPopUp::Ring MoneyPopUp::CreatePopUps(const Template& source, int count) const {
    Ring ring;
    for (int i = 0; i < count; ++i) {
        auto& popUp = source.Instantiate<PopUpText>(&GetNode());
        popUp.Initialize(_popUpScale);
        popUp.GetNode().SetActive(false);
        ring.popUps.emplace_back(popUp);
    }
    return ring;
}

REGISTER_COMPONENT(MoneyPopUp);

} // namespace game
