#pragma once

#include "game/progression/levels/LevelUpData.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace game {

class IGameFactory;
class ISaveLoadService;
class LevelUpUI;

/// The HUD's experience bar. Once the wizard knows their goal, it gives experience for each opened tile and raises
/// their level.
class PlayerLevelUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IGameFactory& gameFactory);

    void UpdateBar(float value);

private:
    void OnWake() override;
    void Initialize();
    void OnTileOpened();
    void GainExperience();
    void ShowBar() const;
    bool IsUnlocked() const;
    float Progress() const;

    int expForTile = 0;
    Ref<LevelUpUI> levelUpUI;
    Asset<LevelUpData> data;
    Ref<CanvasGroup> content;
    Ref<Image> fillImage;
    float fillTime = 0.5f;
    Ref<Text> levelText;

    ISaveLoadService* _saveLoadService = nullptr;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
