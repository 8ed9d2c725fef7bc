#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"

namespace game {

class IGameFactory;

/// The map's camera: it looks straight down on the level, shows only what is drawn for the map, and is panned and
/// zoomed by the map screen. It is off while the map is closed.
class MapCameraController final : public SceneSingleton<MapCameraController> {
public:
    static constexpr float MinSize = 10;
    static constexpr float MaxSize = 100;

    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    void TurnCamera(bool turn);
    /// Over the player, at the camera's own height.
    void OnOpenSetLookAtPlayer();
    /// By a share of the screen: the world follows the finger.
    void MoveCamera(Vec2 moveCameraPos);
    /// Widens the view by `dir`; a negative `dir` comes closer.
    void ZoomCamera(float dir);
    /// The same for the mouse wheel, by the second.
    void ZoomCameraPC(float dir);

    const Camera& MapCamera() const { return *_camera; }

    float ZoomSensitivity = 1;

private:
    void OnFirstFrame() override { TurnCamera(false); }
    void SetSize(float size) { _camera->orthographicSize = std::clamp(size, MinSize, MaxSize); }

    Ref<Camera> _camera;
    float _zoomSensitivityPC = 100;
    float _moveSensitivity = 0;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
