#pragma once

#include "game/Prelude.h"

namespace game {

/// One arrow of a trail. It grows out of the player, glides to its place, and shrinks away when it is not needed.
class PointingArrow final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether it is shown.
    bool IsActive() const { return _isActive; }

    void ShowFrom(const Node& from, const Node& lookTarget);
    /// One frame's glide, or the whole way at once.
    void MoveTo(Vec3 position, Quat rotation, bool isInstant);
    /// Shrinks where it is, or unless `isInstant` on the way back to `target`.
    void Hide(Node& target, bool isInstant);

private:
    Task<> FlyBack(Ref<Node> target);

    Curve animationCurve;
    float duration = 1;

    bool _isActive = false;
    TaskHandle _hideMoveRoutine;
};

} // namespace game
