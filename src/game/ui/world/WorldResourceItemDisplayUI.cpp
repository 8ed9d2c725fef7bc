/*
 * Writes a count, a target and an icon into one line of widgets. SetData and AddOneToResource both
 * go through SetCurrentCount, so the stored number and the shown text change together.
 */
#include "game/ui/world/WorldResourceItemDisplayUI.h"

namespace game {

void WorldResourceItemDisplayUI::Describe(Fields& fields) {
    fields.Required("_currentCount", _currentCount);
    fields.Required("_targetCount", _targetCount);
    fields.Required("_icon", _icon);
    fields.Required("_scaleAnimation", _scaleAnimation);
}

void WorldResourceItemDisplayUI::SetData(int currentCount, int targetCount, Asset<Sprite> icon) {
    _icon->SetSprite(std::move(icon));
    _targetCount->Format("/{}", targetCount);
    SetCurrentCount(currentCount);
}

void WorldResourceItemDisplayUI::SetCurrentCount(int currentCount) {
    _currentItemsCount = currentCount;
    _currentCount->Format("{}", currentCount);
}

void WorldResourceItemDisplayUI::AddOneToResource() {
    // Counts on from the stored number: after SetData with 3 and 10, this shows 4 beside "/10".
    SetCurrentCount(_currentItemsCount + 1);
    _scaleAnimation->PlayAnimation();
}

REGISTER_COMPONENT(WorldResourceItemDisplayUI);

} // namespace game
