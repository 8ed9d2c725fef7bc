#pragma once

#include <optional>

#include "game/story/tutorials/TutorialItem.h"

namespace game {

/// A hand that traces a figure-eight on the screen: drag to move.
class TutorialDragToMove final : public TutorialItem {
public:
    void Describe(Fields& fields) override;

    void Play() override;
    void Stop() override;

private:
    void OnDestroyed() override { _tween.Kill(); }
    Task<> Move();

    Ref<Node> hand;
    Ref<Node> leftInfinityCenter;
    Ref<Node> rightInfinityCenter;
    float moveTime = 0;
    Tween _tween;
    /// Where the hand rests, at the middle of the figure; kept from the first play, so that a hint stopped on its
    /// way does not start its next round from there.
    std::optional<Vec3> center;
};

} // namespace game
