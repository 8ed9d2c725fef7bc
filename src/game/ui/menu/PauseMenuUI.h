#pragma once

#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"

namespace game {

class IGameFactory;
class ISaveLoadService;

/// The settings window behind the HUD's gear: graphics quality, sound and vibration. It holds the player and hides
/// the banner while it is open. The quality it shows is the saved one; whatever runs the quality follows the saved
/// `QualitySettings` and `AutoQualitySettings`.
class PauseMenuUI final : public ImprovedBehaviour {
public:
    static constexpr int QualityLevels = 4;

    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService);

    void Show();
    void Hide();
    bool IsOpened() const { return _isOpened; }

    void Left();
    void Right();
    void OnAutoPressed();
    void OnSoundButtonClicked();
    void OnVibrationButtonClicked();
    /// The hidden button: opens the developer panel once the press sequence is complete, and starts it over.
    void TryTogglePanel();

    void SetVeryLow() { Choose(0); }
    void SetLow() { Choose(1); }
    void SetMid() { Choose(2); }
    void SetHigh() { Choose(3); }
    void SetSprites(int qualityIndex, bool isAuto);
    void SetSound(bool enable);
    void SetVibration(bool enable);

private:
    void OnFirstFrame() override;
    void Choose(int level);
    void SetAuto(bool value);
    /// The level's name and the bar, without storing anything.
    void ShowLevel(int qualityIndex, bool isAutoMode);
    int StoredLevel() const;
    void AdvanceSequence(int press);

    Ref<Button> showButton;
    Ref<Button> hideButton;
    Ref<CanvasGroup> content;
    Ref<Button> autoButton;
    Ref<Button> left;
    Ref<Button> right;
    Ref<Image> performanceImage;
    Ref<Node> autoCheckmark;
    std::vector<Ref<Node>> performanceSprites;
    Ref<Button> audio;
    Ref<Button> vibro;
    Ref<Node> vibroCheckmark;
    Ref<Node> audioCheckmark;
    float fadeTime = 0.4f;
    Ref<Button> qaButton;
    /// 0 a sound press, 1 a vibration press: the build setting `developerSequence`.
    std::vector<int> stepsToOpen;
    bool isEligibleToOpen = false;
    int currentStep = 0;

    bool isAuto = true;
    bool _isOpened = false;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
