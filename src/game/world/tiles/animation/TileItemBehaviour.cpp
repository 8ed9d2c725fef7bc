/*
 * Grows a plain item from zero to the scale it had when called, switching its node on only after
 * the delay.
 */
#include "game/world/tiles/animation/TileItemBehaviour.h"

namespace game {

namespace {
constexpr float GrowTime = 0.25f;
}

Task<> TileItemBehaviour::ShowAnimated(float delay) {
    Node& node = GetNode();
    const Vec3 defaultScale = node.LocalScale();
    co_await tween::Scale(node, defaultScale, GrowTime).From(Vec3(0)).SetDelay(delay).OnStart(node, [&node] {
        node.SetActive(true);
    });
}

REGISTER_COMPONENT(TileItemBehaviour);

} // namespace game
