#pragma once

#include "game/progression/levels/LevelUpData.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

namespace game {

class IGameFactory;
class ISaveLoadService;
class LevelUpPerkPartUI;

/// The screen that offers a new level's perks. It holds the player, and closes only when one is chosen.
class LevelUpUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService);

    /// While the screen is open, the new offer takes the place of the old.
    void Show(int levelAchieved);
    void OnPerkChosen(LevelUpPerks perk);

    using Cards = std::vector<Ref<LevelUpPerkPartUI>>;
    /// The cards of the offer of three, and of the offer of two.
    std::array<const Cards*, 2> Layouts() const { return {&perks3Way, &perks2Way}; }

private:
    void OnFirstFrame() override;
    void ShowPrice() const;
    void StopAnimation();
    Task<> Unfold();
    Task<> FoldAway();
    Cards AllCards() const;

    Asset<LevelUpData> data;
    Cards perks3Way;
    Cards perks2Way;
    Ref<CanvasGroup> bgImage;
    Ref<CanvasGroup> content;
    Ref<Text> levelText;
    Ref<Node> AdImage;
    Ref<Node> RVImage;

    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
