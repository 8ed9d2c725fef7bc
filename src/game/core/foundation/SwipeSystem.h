#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"

namespace game {

enum class SwipeDirection { None, Up, Down, Left, Right, UpRight, UpLeft, DownRight, DownLeft };

/// One touch from press to release, in screen pixels.
struct SwipeData {
    Vec2 StartPosition;
    Vec2 EndPosition;
    SwipeDirection Direction = SwipeDirection::None;
};

/// Reports every touch on the `InputSystem` as a swipe, however short or slow it was.
class SwipeSystem final : public SceneSingleton<SwipeSystem> {
public:
    Event<const SwipeData&> OnSwipe;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void DetectSwipe();

    Vec2 startTouchPosition;
};

} // namespace game
