#pragma once

#include "game/Prelude.h"
#include "game/world/tiles/animation/TilePiece.h"

namespace game {

/// One shard of a fractured item.
class FragmentBehaviour final : public TilePiece {
public:
    /// Remembers the fragment's place and hides it.
    void Initialize();

    /// Whether it floats in the air while its tile is ready to open.
    bool IsPreOpen() const { return _isPreOpen; }
    void SetPreOpen() { _isPreOpen = true; }
    void ShowPreOpen();

    /// Flies to its place: from below, or from wherever it was floating.
    Task<> ShowAnimated(float startDelay);
    void ShowInstantly() { GetNode().SetActive(true); }
    void HideInstantly();

private:
    static constexpr float AnimationDuration = 0.2f;

    bool _isPreOpen = false;
    Vec3 _defaultScale{1};
    Vec3 _defaultLocalPosition;
    Tween _floatingSequence;
};

} // namespace game
