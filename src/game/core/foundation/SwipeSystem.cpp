/*
 * Turns each touch into one swipe event. The press handler stores the pointer position in
 * `startTouchPosition`; the release handler reads the position again, classifies the difference
 * and raises `OnSwipe`. The subscriptions last from enabling to disabling.
 */
#include "game/core/foundation/SwipeSystem.h"

#include "engine/input/Input.h"
#include "game/core/foundation/InputSystem.h"

namespace game {

namespace {

struct CardinalDirection {
    SwipeDirection direction;
    Vec2 vector;
};

/// The first match decides. The diagonals are longer than 1, so that they take all that the axes leave.
constexpr std::array<CardinalDirection, 8> GetCardinalDirections{{
    {SwipeDirection::Up, {0, 1}},
    {SwipeDirection::Down, {0, -1}},
    {SwipeDirection::Left, {-1, 0}},
    {SwipeDirection::Right, {1, 0}},
    {SwipeDirection::UpRight, {1, 1}},
    {SwipeDirection::UpLeft, {-1, 1}},
    {SwipeDirection::DownLeft, {-1, -1}},
    {SwipeDirection::DownRight, {1, -1}},
}};

// The axes stand before the diagonals in the table, so they win where both would match. (100, 20)
// normalizes to about (0.98, 0.20) and is `Right`; (100, 60) gives (0.86, 0.51), which fails
// `Right` but scores 1.37 against `UpRight`.
SwipeDirection Classify(Vec2 movement) {
    // Within 25 degrees of an axis.
    constexpr float MinAlignment = 0.906f;
    for (const auto& [direction, vector] : GetCardinalDirections) {
        if (Dot(Normalized(movement), vector) > MinAlignment) return direction;
    }
    return SwipeDirection::None;
}

} // namespace

void SwipeSystem::OnEnabled() {
    InputSystem& input = *InputSystem::Instance();
    input.OnTouch.Subscribe(*this, [this] { startTouchPosition = Input::PointerPosition(); });
    input.OnRelease.Subscribe(*this, &SwipeSystem::DetectSwipe);
}

void SwipeSystem::OnDisabled() {
    // The input singleton may already be gone, and then there is nothing to unsubscribe from.
    if (!InputSystem::HasInstance()) return;
    InputSystem::Instance()->OnTouch.Unsubscribe(*this);
    InputSystem::Instance()->OnRelease.Unsubscribe(*this);
}

void SwipeSystem::DetectSwipe() {
    const Vec2 endTouchPosition = Input::PointerPosition();
    OnSwipe.Raise({startTouchPosition, endTouchPosition, Classify(endTouchPosition - startTouchPosition)});
}

REGISTER_COMPONENT(SwipeSystem);

} // namespace game
