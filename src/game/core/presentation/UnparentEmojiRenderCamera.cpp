/*
 * Subscribes on waking to the hide event of a BaseUIBehaviour found through the node's parents;
 * without one, nothing is subscribed.
 */
#include "game/core/presentation/UnparentEmojiRenderCamera.h"

#include "game/ui/panels/BaseUIBehaviour.h"

namespace game {

void UnparentEmojiRenderCamera::OnWake() {
    if (auto* panel = GetNode().GetComponentInParents<BaseUIBehaviour>())
        panel->OnHide.Subscribe(*this, [this] { cam->SetActive(false); });
}

REGISTER_COMPONENT(UnparentEmojiRenderCamera);

} // namespace game
