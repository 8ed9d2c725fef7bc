#pragma once

#include "engine/canvas/Image.h"
#include "game/progression/levels/LevelUpPerks.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class IAnalyticsService;
class ISaveLoadService;
enum class PaidWith;

/// How a card shows one kind of perk.
struct PerkSpriteData {
    LevelUpPerks perk{};
    Asset<Sprite> icon;
    std::string description;
    /// The gain, as an ordinary card and as a rewarded card words it.
    std::string numbersText;
    std::string RVNumbersText;

    void Describe(Fields& fields);
};

/// One card of the level-up screen. A rewarded card costs a ticket or, failing that, an advertisement.
class LevelUpPerkPartUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IAnalyticsService& analyticsService);

    void Show(LevelUpPerks perk);
    void SetInteractable(bool toSet);
    /// Whether the card costs a ticket or an advertisement.
    bool IsRewarded() const { return isRV; }

    Event<LevelUpPerks> OnPerkChosen;

private:
    void OnFirstFrame() override;
    void Choose();
    void OnPaid(PaidWith paidWith);
    std::string Caption(const PerkSpriteData& row) const;

    std::vector<PerkSpriteData> contentData;
    Ref<Button> getPerkButton;
    Ref<Image> icon;
    Ref<Text> description;
    bool isRV = false;
    std::string rvColorHash = "#ffffff";
    std::string format = "<color={0}>{1}</color> {2}";
    int rwTicketsCost = 1;

    LevelUpPerks currentPerk{};
    ISaveLoadService* _saveLoadService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
};

} // namespace game
