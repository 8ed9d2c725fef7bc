/*
 * Moves one fragment between hidden, floating and settled, measuring from the scale and local
 * position that Initialize stores, so Initialize has to run before the other calls. ShowPreOpen
 * starts an endless loop, which ShowAnimated or HideInstantly ends.
 */
#include "game/world/tiles/animation/FragmentBehaviour.h"

namespace game {

namespace {
constexpr Vec2 FloatReach{1.5f, 2};
constexpr Vec2 FloatTime{3.5f, 5};
constexpr float RiseHeight = 1.5f;
constexpr float GrowTime = 0.08f;
} // namespace

void FragmentBehaviour::Initialize() {
    _defaultScale = GetNode().LocalScale();
    _defaultLocalPosition = GetNode().LocalPosition();
    RememberPosition();
    HideInstantly();
}

void FragmentBehaviour::ShowPreOpen() {
    // Top lies 1.5 to 2 above the resting height and bottom 1.5 to 2 below it, so the fragment
    // swings through its place.
    const float top = _defaultLocalPosition.y + Random::Range(FloatReach);
    const float bottom = _defaultLocalPosition.y - Random::Range(FloatReach);
    const float duration = Random::Range(FloatTime);

    ShowInstantly();
    _floatingSequence.Kill();
    _floatingSequence = tween::Sequence(*this)
                            .Append(tween::LocalMoveY(GetNode(), top, duration).From(bottom))
                            .Append(tween::LocalMoveY(GetNode(), bottom, duration))
                            .SetLoops(Tween::Forever)
                            .SetUnscaled();
}

Task<> FragmentBehaviour::ShowAnimated(float startDelay) {
    Node& node = GetNode();
    // A floating fragment flies on from wherever the loop left it; one that was not floating
    // starts 1.5 below its place.
    if (_floatingSequence.IsActive()) {
        _floatingSequence.Kill();
    } else {
        node.SetLocalPosition(_defaultLocalPosition + axis::Down * RiseHeight);
    }
    // The node is activated when the move starts, not before, so a hidden fragment stays unseen
    // during its start delay.
    co_await tween::Sequence(*this)
        .AppendInterval(startDelay)
        .Append(tween::LocalMove(node, _defaultLocalPosition, AnimationDuration)
                    .SetEase(Ease::OutBack)
                    .OnStart(*this, [this] { ShowInstantly(); }))
        .Join(tween::Scale(node, _defaultScale, GrowTime).From(Vec3(0)).SetEase(Ease::Linear));
}

void FragmentBehaviour::HideInstantly() {
    _floatingSequence.Kill();
    GetNode().SetActive(false);
}

REGISTER_COMPONENT(FragmentBehaviour);

} // namespace game
