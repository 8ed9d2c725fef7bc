#pragma once

#include "engine/render/effects/SpriteRenderer.h"
#include "game/Prelude.h"
#include "game/world/zones/PlayerTriggerZone.h"

namespace game {

/// A zone drawn as a mark on the ground, which swells and lights up while the player stands in it.
class VisiblePlayerTriggerZone final : public PlayerTriggerZone {
public:
    void Describe(Fields& fields) override;

    void Enable() override;
    /// Stops noticing the player at once, and fades away.
    void Disable() override;

private:
    static constexpr float AnimationDuration = 0.6f;
    static constexpr float SelectedScale = 1.2f;

    void OnFirstFrame() override;
    bool FiresOnce() const override { return triggerType == TriggerType::Single; }
    void OnPlayerCrossed(bool isInside) override;
    TweenSequence TintTo(Color color);

    Ref<SpriteRenderer> spriteRenderer;
    Color selectedColor;
    Color unSelectedColor;
    Vec3 _defaultScale{1};
    TweenSequence _sequence;
};

} // namespace game
