#pragma once

#include "engine/canvas/Image.h"
#include "game/player/combat/WandCombatTarget.h"
#include "game/player/enemies/ai/AiStateShot.h"

namespace game {

/// A straight shot, during which the enemy's rig may follow the player.
class AiStateRangeAttack final : public AiStateShot {
public:
    void Describe(Fields& fields);
    void Enter() override;
    void Exit() override;

    /// An image that fills during the wind-up.
    void InitImage(Image& image) { _image = image; }

private:
    void EmptyImage();

    Ref<WandCombatTarget> _wandCombatTarget;

    Ref<Image> _image;
    Tween _filling;
};

} // namespace game
