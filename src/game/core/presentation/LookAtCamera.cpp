/*
 * Copies the main camera's forward direction into the node's rotation each late frame, and leaves
 * the node alone while there is no main camera.
 */
#include "game/core/presentation/LookAtCamera.h"

#include "engine/render/Camera.h"

namespace game {

void LookAtCamera::OnLateFrame() {
    if (const Camera* cam = Camera::Main()) GetNode().SetRotation(LookRotation(cam->GetNode().Forward()));
}

REGISTER_COMPONENT(LookAtCamera);

} // namespace game
