#include "game/ui/menu/PauseMenuUI.h"

#include <algorithm>

#include "engine/content/Settings.h"
#include "game/ads/AdController.h"
#include "game/core/developer/DeveloperPanel.h"
#include "game/core/foundation/Taptic.h"
#include "game/core/level/GameController.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/ui/menu/SettingsSwitches.h"
#include "game/ui/panels/PopUpUI.h"

namespace game {

namespace {

constexpr int DeveloperSteps = 6;

/// "0,1,0,1,0,1": six presses, each 0 or 1. Anything else never opens the panel.
std::vector<int> ReadSequence(std::string_view text) {
    std::vector<int> steps;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string_view entry = text.substr(at, comma - at);
        if (entry != "0" && entry != "1") break;
        steps.push_back(entry[0] - '0');
        at = comma + 1;
    }
    if (steps.size() != DeveloperSteps || steps.back() != 1) {
        Log::Error("developerSequence must be six presses of 0 or 1 ending with 1, not \"{}\"", text);
        steps.clear();
    }
    return steps;
}

} // namespace

void PauseMenuUI::Describe(Fields& fields) {
    fields.Required("showButton", showButton);
    fields.Required("hideButton", hideButton);
    fields.Required("content", content);
    fields.Required("autoButton", autoButton);
    fields.Required("left", left);
    fields.Required("right", right);
    fields.Required("performanceImage", performanceImage);
    fields.Required("autoCheckmark", autoCheckmark);
    fields.Required("performanceSprites", performanceSprites);
    fields.Required("audio", audio);
    fields.Required("vibro", vibro);
    fields.Required("vibroCheckmark", vibroCheckmark);
    fields.Required("audioCheckmark", audioCheckmark);
    fields.Optional("fadeTime", fadeTime);
    fields.Required("qaButton", qaButton);
}

void PauseMenuUI::Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
}

void PauseMenuUI::OnFirstFrame() {
    showButton->OnClicked.Subscribe(*this, &PauseMenuUI::Show);
    hideButton->OnClicked.Subscribe(*this, &PauseMenuUI::Hide);
    autoButton->OnClicked.Subscribe(*this, &PauseMenuUI::OnAutoPressed);
    left->OnClicked.Subscribe(*this, &PauseMenuUI::Left);
    right->OnClicked.Subscribe(*this, &PauseMenuUI::Right);
    audio->OnClicked.Subscribe(*this, &PauseMenuUI::OnSoundButtonClicked);
    vibro->OnClicked.Subscribe(*this, &PauseMenuUI::OnVibrationButtonClicked);
    qaButton->OnClicked.Subscribe(*this, &PauseMenuUI::TryTogglePanel);
    stepsToOpen = ReadSequence(Settings::Text("developerSequence"));

    SettingsData& settings = _saveLoadService->Data().SettingsData;
    // A settings panel of the scene switches the same values: the ticks show what is stored, whoever stored it.
    settings.SoundEnabled.OnValueChanged.Subscribe(*this, [this](bool enable) { audioCheckmark->SetActive(enable); });
    settings.VibrationEnabled.OnValueChanged.Subscribe(*this,
                                                       [this](bool enable) { vibroCheckmark->SetActive(enable); });
    isAuto = settings.AutoQualitySettings.Value();
    SetSprites(StoredLevel(), isAuto);
    // Every level puts the saved sound and vibration in force, so that what the marks say is true.
    SetSound(settings.SoundEnabled.Value());
    SetVibration(settings.VibrationEnabled.Value());

    tween::Kill(*content);
    content->SetAlpha(0);
    content->SetInteractable(false);
    content->GetNode().SetActive(false);
}

int PauseMenuUI::StoredLevel() const {
    return std::clamp(_saveLoadService->Data().SettingsData.QualitySettings.Value(), 0, QualityLevels - 1);
}

void PauseMenuUI::Show() {
    if (AdController::HasInstance()) AdController::Instance()->HideBanner();
    // The menu's own hold: closing it lets go of nothing that a death, a ride or a story step holds.
    PopUpUI::HoldPlayer(_gameFactory->GameController().PlayerBehaviour(), *this, true);
    _isOpened = true;
    // The automatic stepping may have moved the stored level since the bar was last set: the arrows step from the
    // stored level, so the bar shows that one.
    ShowLevel(StoredLevel(), isAuto);
    tween::Kill(*content);
    content->GetNode().SetActive(true);
    content->SetInteractable(true);
    tween::Fade(*content, 1, fadeTime);
}

void PauseMenuUI::Hide() {
    if (!_isOpened) return;
    _isOpened = false;
    if (AdController::HasInstance()) AdController::Instance()->TryShowBanner();
    PopUpUI::HoldPlayer(_gameFactory->GameController().PlayerBehaviour(), *this, false);
    content->SetInteractable(false);
    tween::Kill(*content);
    tween::Fade(*content, 0, fadeTime).OnComplete(*this, [this] { content->GetNode().SetActive(false); });
}

void PauseMenuUI::Left() {
    const int level = StoredLevel();
    if (level > 0) Choose(level - 1);
}

void PauseMenuUI::Right() {
    const int level = StoredLevel();
    if (level < QualityLevels - 1) Choose(level + 1);
}

void PauseMenuUI::Choose(int level) {
    if (isAuto) SetAuto(false);
    // The quality controller follows the stored level. The stored level always names the preset in force, since the
    // automatic stepping stores each step, so a level that stays the same already has its preset.
    SetSprites(level, false);
}

void PauseMenuUI::OnAutoPressed() {
    if (isAuto) {
        SetAuto(false);
        SetMid();
    } else {
        SetAuto(true);
        SetSprites(2, true);
    }
}

void PauseMenuUI::SetAuto(bool value) {
    isAuto = value;
    // Saved, so that a quality chosen by hand holds in the next level too. The quality controller listens to it.
    _saveLoadService->Data().SettingsData.AutoQualitySettings.SetValue(value);
    autoCheckmark->SetActive(value);
}

void PauseMenuUI::SetSprites(int qualityIndex, bool isAutoMode) {
    qualityIndex = std::clamp(qualityIndex, 0, QualityLevels - 1);
    _saveLoadService->Data().SettingsData.QualitySettings.SetValue(qualityIndex);
    ShowLevel(qualityIndex, isAutoMode);
}

void PauseMenuUI::ShowLevel(int qualityIndex, bool isAutoMode) {
    for (std::size_t i = 0; i < performanceSprites.size(); ++i)
        if (performanceSprites[i]) performanceSprites[i]->SetActive(static_cast<int>(i) == qualityIndex);
    tween::Kill(*performanceImage);
    tween::Fill(*performanceImage, static_cast<float>(qualityIndex + 1) / QualityLevels, 0.25f);
    autoCheckmark->SetActive(isAutoMode);
}

void PauseMenuUI::AdvanceSequence(int press) {
    const int last = DeveloperSteps - 1;
    if (press == 1 && currentStep == last) {
        isEligibleToOpen = true;
        return;
    }
    // A wrong press keeps the progress.
    if (currentStep < last && currentStep < static_cast<int>(stepsToOpen.size()) && stepsToOpen[currentStep] == press)
        ++currentStep;
}

void PauseMenuUI::TryTogglePanel() {
    if (isEligibleToOpen && DeveloperPanel::HasInstance()) DeveloperPanel::Instance()->TogglePanel();
    currentStep = 0;
    isEligibleToOpen = false;
}

void PauseMenuUI::OnSoundButtonClicked() {
    AdvanceSequence(0);
    SetSound(!_saveLoadService->Data().SettingsData.SoundEnabled.Value());
    Taptic::Selection();
}

void PauseMenuUI::SetSound(bool enable) {
    ApplySoundSetting(*_saveLoadService, enable);
    audioCheckmark->SetActive(enable);
}

void PauseMenuUI::OnVibrationButtonClicked() {
    AdvanceSequence(1);
    SetVibration(!_saveLoadService->Data().SettingsData.VibrationEnabled.Value());
    Taptic::Selection();
}

void PauseMenuUI::SetVibration(bool enable) {
    ApplyVibrationSetting(*_saveLoadService, enable);
    vibroCheckmark->SetActive(enable);
}

REGISTER_COMPONENT(PauseMenuUI);

} // namespace game
