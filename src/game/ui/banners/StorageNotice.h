#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "game/Prelude.h"

namespace game {

/// Tells the player over the game that their progress is not being saved (a full disk, a folder they may not write
/// to), once each time saving begins to fail; the store keeps trying meanwhile.
class StorageNotice final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    Ref<CanvasGroup> group;
    Ref<Text> text;
    float shownFor = 8;
};

} // namespace game
