#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/Prelude.h"
#include "game/world/animation/ScaleAnimation.h"

namespace game {

/// One line of an opener's price: an icon, what has arrived, and what is asked.
class WorldResourceItemDisplayUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetData(int currentCount, int targetCount, Asset<Sprite> icon);
    void SetCurrentCount(int currentCount);
    void AddOneToResource();

private:
    Ref<Text> _currentCount;
    Ref<Text> _targetCount;
    Ref<Image> _icon;
    Ref<ScaleAnimation> _scaleAnimation;
    int _currentItemsCount = 0;
};

} // namespace game
