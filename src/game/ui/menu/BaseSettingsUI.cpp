/*
 * The base class joins the buttons to the saved sound and vibration values, and leaves it to its
 * two subclasses how the panel opens and closes. A press goes through SetSound or SetVibration,
 * which hands the new value to the shared switch function and sets the icon. Init does the same
 * with the stored values, so a start applies them as a press would. SettingsPanelUI animates with
 * tweens on a holder and a background, SettingsUI with a coroutine that fades the parts one by
 * one. Both flip isOpened before the animation starts, so IsOpened tells where the panel is
 * heading.
 */
#include "game/ui/menu/BaseSettingsUI.h"

#include "game/core/foundation/Taptic.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/ui/menu/SettingsSwitches.h"

namespace game {

void BaseSettingsUI::Describe(Fields& fields) {
    fields.Optional("showSoundButton", showSoundButton);
    fields.Optional("showVibrationButton", showVibrationButton);
    fields.Required("settingsButton", settingsButton);
    fields.Required("soundButton", soundButton);
    fields.Required("vibrationButton", vibrationButton);
    fields.Required("sound", sound);
    fields.Required("vibration", vibration);
    fields.Required("background", background);
    fields.Required("soundOn", soundOn);
    fields.Required("soundOff", soundOff);
    fields.Required("vibrationOn", vibrationOn);
    fields.Required("vibrationOff", vibrationOff);
}

void BaseSettingsUI::Construct(ISaveLoadService& saveLoadService) {
    SaveLoadService = &saveLoadService;
}

void BaseSettingsUI::Init() {
    settingsButton->OnClicked.Subscribe(*this, [this] { OnSettingsButonClicked(); });
    soundButton->OnClicked.Subscribe(*this, [this] { OnSoundButtonClicked(); });
    vibrationButton->OnClicked.Subscribe(*this, [this] { OnVibrationButtonClicked(); });

    SettingsData& settings = SaveLoadService->Data().SettingsData;
    // The settings menu switches the same values: the icons show what is stored, whoever stored it.
    settings.SoundEnabled.OnValueChanged.Subscribe(*this, [this](bool enable) { ShowSound(enable); });
    settings.VibrationEnabled.OnValueChanged.Subscribe(*this, [this](bool enable) { ShowVibration(enable); });
    SetSound(settings.SoundEnabled.Value());
    SetVibration(settings.VibrationEnabled.Value());
}

void BaseSettingsUI::OnSettingsButonClicked() {
    TogglePanel();
    Taptic::Selection();
}

void BaseSettingsUI::OnSoundButtonClicked() {
    // The stored value is flipped, not a copy kept here, so a switch made elsewhere is taken into
    // account.
    SetSound(!SaveLoadService->Data().SettingsData.SoundEnabled.Value());
    Taptic::Selection();
}

void BaseSettingsUI::OnVibrationButtonClicked() {
    SetVibration(!SaveLoadService->Data().SettingsData.VibrationEnabled.Value());
    Taptic::Selection();
}

void BaseSettingsUI::SetSound(bool enable) {
    ApplySoundSetting(*SaveLoadService, enable);
    // The subscription in Init sets the icon on a change; this call covers a value that stays the
    // same, as at the start.
    ShowSound(enable);
}

void BaseSettingsUI::SetVibration(bool enable) {
    ApplyVibrationSetting(*SaveLoadService, enable);
    ShowVibration(enable);
}

void BaseSettingsUI::ShowSound(bool enable) const {
    sound->SetSprite(enable ? soundOn : soundOff);
}

void BaseSettingsUI::ShowVibration(bool enable) const {
    vibration->SetSprite(enable ? vibrationOn : vibrationOff);
}

void SettingsPanelUI::Describe(Fields& fields) {
    BaseSettingsUI::Describe(fields);
    fields.Optional("showPrivacyPolicyButton", showPrivacyPolicyButton);
    fields.Required("settingsHolder", settingsHolder);
    fields.Required("closeSettingsButton", closeSettingsButton);
    // The privacy button may be left out of the panel, so Init checks for it before each use.
    fields.Optional("privacyPolicyButton", privacyPolicyButton);
    fields.Optional("fadeEase", fadeEase);
    fields.Optional("fadeDuration", fadeDuration);
    fields.Optional("maxBackgroundFadeAlpha", maxBackgroundFadeAlpha);
}

void SettingsPanelUI::Init() {
    soundButton->GetNode().SetActive(showSoundButton);
    vibrationButton->GetNode().SetActive(showVibrationButton);
    if (privacyPolicyButton) privacyPolicyButton->GetNode().SetActive(showPrivacyPolicyButton);

    BaseSettingsUI::Init();
    closeSettingsButton->OnClicked.Subscribe(*this, [this] {
        TogglePanel();
        Taptic::Selection();
    });
    if (privacyPolicyButton) privacyPolicyButton->OnClicked.Subscribe(*this, [] { Taptic::Selection(); });
}

void SettingsPanelUI::TogglePanel() {
    isOpened = !isOpened;
    Node& holder = settingsHolder->GetNode();
    // A closing animation may still be running. Left alone, its completion would switch the panel
    // off after a quick second press had opened it again.
    tween::Kill(*settingsHolder);
    tween::Kill(holder);
    tween::Kill(*background);
    if (isOpened) {
        holder.SetActive(true);
        // Closing leaves the group at alpha 0, and opening animates only its scale.
        settingsHolder->SetAlpha(1);
        tween::Scale(holder, 1, fadeDuration).From(Vec3(0.5f)).SetEase(fadeEase);
        background->GetNode().SetActive(true);
        tween::Fade(*background, maxBackgroundFadeAlpha, fadeDuration).From(0.0f).SetEase(fadeEase);
    } else {
        tween::Fade(*settingsHolder, 0, fadeDuration).From(1.0f).SetEase(fadeEase);
        tween::Fade(*background, 0, fadeDuration)
            .From(maxBackgroundFadeAlpha)
            .SetEase(fadeEase)
            .OnComplete(*this, [this] {
                // Both fades take fadeDuration, so the holder has faded out as well when the
                // background's fade completes.
                settingsHolder->GetNode().SetActive(false);
                background->GetNode().SetActive(false);
            });
    }
}

void SettingsUI::TogglePanel() {
    isOpened = !isOpened;
    // Two fades at once would write different alphas in the same frame, and a closing one would
    // switch off the buttons of a panel just opened.
    StopRoutines();
    StartRoutine(Fade(isOpened));
}

Task<> SettingsUI::Fade(bool open) {
    if (open) {
        // Switched on before the fade, so that they are seen fading in; on closing they go off
        // after it.
        soundButton->GetNode().SetActive(showSoundButton);
        vibrationButton->GetNode().SetActive(showVibrationButton);
    }
    const float from = open ? 0 : 1;
    const float to = open ? 1 : 0;
    for (float passed = 0; passed < FadeTime; passed += Time::Delta()) {
        // After 0.05 of the 0.2 seconds, opening stands at alpha 0.25 and closing at 0.75.
        SetAlpha(Lerp(from, to, passed / FadeTime));
        co_await NextFrame();
    }
    // The loop ends once passed reaches FadeTime, without drawing that step, so the last alpha
    // falls short of the end value until this line sets it.
    SetAlpha(to);
    if (!open) {
        soundButton->GetNode().SetActive(false);
        vibrationButton->GetNode().SetActive(false);
    }
}

void SettingsUI::SetAlpha(float alpha) const {
    background->SetAlpha(alpha);
    sound->SetAlpha(alpha);
    vibration->SetAlpha(alpha);
    // A button without an Image on its own node is skipped.
    for (const Ref<Button>& button : {soundButton, vibrationButton})
        if (auto* image = button->GetComponent<Image>()) image->SetAlpha(alpha);
}

REGISTER_COMPONENT(SettingsPanelUI);
REGISTER_COMPONENT(SettingsUI);

} // namespace game
