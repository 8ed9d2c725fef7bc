#pragma once

#include "game/world/stations/StationPanel.h"

namespace game {

class ISaveLoadService;

/// One line of a wand level's price.
struct ResourceLevelUpgrade {
    GameResourceType Type = GameResourceType::Book;
    int count = 1;

    void Describe(Fields& fields);
    bool IsHeld() const;
};

/// The price of reaching a wand level.
struct WandUpgradeResources {
    int level = 0;
    std::vector<ResourceLevelUpgrade> resources;

    void Describe(Fields& fields);
};

/// Where the panel shows one line of a price. The icon's node carries the line, so that a row can close up.
struct ResourceDisplay {
    Ref<Image> icon;
    Ref<Text> countText;

    void Describe(Fields& fields);
};

/// The wand upgrader's panel on the HUD, which also holds the prices.
class WandUpgradeButtonUI final : public StationPanel {
public:
    void Describe(Fields& fields) override;
    void Construct(IStartupFactory& startupFactory, ISaveLoadService& saveLoadService);

    /// Null once the wand is at its last level.
    const WandUpgradeResources* NextCost() const;

private:
    void Connect() override;
    bool FillOffer() override;
    bool DoesProgressFollow() const override { return false; }

    void OnBuyButtonClick();
    void OnClaimPressed();

    std::vector<WandUpgradeResources> wandUpgradeResources;
    std::vector<ResourceDisplay> resourceDisplays;
    Ref<Text> levelText;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
