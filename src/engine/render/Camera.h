#pragma once

#include "engine/base/Color.h"
#include "engine/render/Roster.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks along its node's forward axis. Of the running cameras, the one with the highest priority fills the screen.
class Camera final : public Component {
public:
    /// The running camera with the lowest priority, which is the one that follows the game; null without any.
    static Camera* Main();
    /// The camera that is drawn; null without any.
    static Camera* Shown();

    void Describe(Fields& fields) override;

    // A viewport runs from (0, 0) at the bottom left to (1, 1), and the screen likewise in pixels. In both, z is the
    // distance ahead of the camera: negative behind it.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;

    /// Whether any of the box is in view.
    bool Sees(const Bounds& box) const;
    /// For a picture of this size.
    View MakeView(IVec2 size) const;

    /// From the bottom of the screen to its top, in degrees.
    float fieldOfView = 50;
    bool orthographic = false;
    /// Half the height that an orthographic camera shows.
    float orthographicSize = 10;
    float nearClip = 0.5f;
    float farClip = 300;
    LayerMask layers = LayerMask::All();
    int priority = 0;
    /// Shown in place of the sky.
    std::optional<Color> background;
    /// Whether fog and shadows show.
    bool fog = true;
    bool shadows = true;

private:
    friend class Roster<Camera>;

    void OnEnabled() override { Roster<Camera>::Join(*this); }
    /// Half the width and height of what is seen at this distance.
    Vec2 HalfExtent(float distance, Vec2 size) const;

    Roster<Camera>::Seat rosterSeat;
};

} // namespace engine
