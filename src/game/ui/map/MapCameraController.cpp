/*
 * Moves act on the x and z of the camera's node and leave its height alone, while zooming changes
 * only the orthographic size, which SetSize keeps between 10 and 100.
 */
#include "game/ui/map/MapCameraController.h"

#include "game/core/level/GameController.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"

namespace game {

void MapCameraController::Describe(Fields& fields) {
    fields.Required("_camera", _camera);
    fields.Optional("_zoomSensitivityPC", _zoomSensitivityPC);
    fields.Required("_moveSensitivity", _moveSensitivity);
    fields.Optional("ZoomSensitivity", ZoomSensitivity);
}

void MapCameraController::TurnCamera(bool turn) {
    _camera->SetEnabled(turn);
}

void MapCameraController::OnOpenSetLookAtPlayer() {
    const Vec3 player = _gameFactory->GameController().PlayerBehaviour().Position();
    Node& node = _camera->GetNode();
    node.SetPosition({player.x, node.Position().y, player.z});
}

void MapCameraController::MoveCamera(Vec2 moveCameraPos) {
    const float step = _moveSensitivity * Time::Delta();
    Node& node = _camera->GetNode();
    const Vec3 at = node.Position();
    // Minus, because the camera goes against the drag: a finger moving right takes the camera to a
    // smaller x, so the level goes along with the finger. The screen's y becomes the world's z.
    node.SetPosition({at.x - moveCameraPos.x * step, at.y, at.z - moveCameraPos.y * step});
}

void MapCameraController::ZoomCamera(float dir) {
    // At size 98, a dir of 5 with a sensitivity of 1 asks for 103 and gets 100.
    SetSize(_camera->orthographicSize + ZoomSensitivity * dir);
}

void MapCameraController::ZoomCameraPC(float dir) {
    SetSize(_camera->orthographicSize + _zoomSensitivityPC * dir * Time::Delta());
}

REGISTER_COMPONENT(MapCameraController);

} // namespace game
