#pragma once

#include "engine/canvas/Image.h"
#include "game/Prelude.h"

namespace game {

/// A row of stars, of which the first few are earned.
class StarsUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// The first `count` stars shine, the others show their empty slot.
    void SetCount(int count);

private:
    std::vector<Ref<Image>> stars;
    Asset<Sprite> starIcon;
    Asset<Sprite> starBackgroundIcon;
};

} // namespace game
