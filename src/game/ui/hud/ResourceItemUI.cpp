/*
 * The rows share one parent, and their order in it is the ranking: a row with a new total other
 * than 0 moves itself to index 0, and a row that finds itself at index 3 or further down switches
 * itself off.
 */
#include "game/ui/hud/ResourceItemUI.h"

#include "game/core/helpers/NumberTexts.h"
#include "game/world/resources/PlayerResourcesHolder.h"

namespace game {

namespace {
constexpr int VisibleRows = 3;
}

void ResourceItemUI::Describe(Fields& fields) {
    fields.Required("_icon", _icon);
    fields.Required("_resourceCount", _resourceCount);
    fields.Required("_scaleAnimation", _scaleAnimation);
}

void ResourceItemUI::Initialize(Asset<Sprite> icon, float currentAmount, GameResourceType gameResource) {
    _icon->SetSprite(std::move(icon));
    _gameResourceType = gameResource;
    PlayerResourcesHolder::Instance()->RecourceAmountChanged.Subscribe(*this, &ResourceItemUI::SetResourcesCount);
    SetResourcesCount(gameResource, currentAmount);
}

void ResourceItemUI::SetResourcesCount(GameResourceType gameResource, float amount) {
    Node& row = GetNode();
    if (gameResource == _gameResourceType) {
        // A total under 1 counts as none: 0.9 becomes 0 and hides the row.
        const int count = FloorToInt(amount);
        SetTextInfo(count);
        row.SetActive(count != 0);
        if (count != 0) {
            _scaleAnimation->PlayAnimation();
            row.SetSiblingIndex(0);
            const std::vector<Node*>& rows = row.Parent()->Children();
            // The move may have pushed the third row to index 3. That row may have heard of this
            // change already, while it still stood third, so it is switched off from here.
            if (std::ssize(rows) > VisibleRows) rows[VisibleRows]->SetActive(false);
        }
    }
    if (row.SiblingIndex() >= VisibleRows) row.SetActive(false);
}

void ResourceItemUI::SetTextInfo(int amount) {
    _resourceCount->SetText(TextFormatExtensions::ToMetricNumeral(amount));
    StoredValueChanged.Raise(*this);
}

REGISTER_COMPONENT(ResourceItemUI);

} // namespace game
