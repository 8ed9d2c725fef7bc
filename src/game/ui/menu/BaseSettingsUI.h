#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"

namespace game {

class ISaveLoadService;

/// A simple settings panel with a sound and a vibration switch, opened by a button of its own. It puts the saved
/// sound and vibration in force when it starts, and its icons follow the saved values whoever changes them.
class BaseSettingsUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService);

    virtual void TogglePanel() = 0;
    virtual void Init();
    virtual void OnSettingsButonClicked();
    virtual void OnSoundButtonClicked();
    virtual void OnVibrationButtonClicked();
    virtual void SetVibration(bool enable);
    virtual void SetSound(bool enable);

    bool IsOpened() const { return isOpened; }

protected:
    void OnFirstFrame() override { Init(); }
    void ShowSound(bool enable) const;
    void ShowVibration(bool enable) const;

    bool showSoundButton = true;
    bool showVibrationButton = true;
    Ref<Button> settingsButton;
    Ref<Button> soundButton;
    Ref<Button> vibrationButton;
    Ref<Image> sound;
    Ref<Image> vibration;
    Ref<Image> background;
    Asset<Sprite> soundOn;
    Asset<Sprite> soundOff;
    Asset<Sprite> vibrationOn;
    Asset<Sprite> vibrationOff;
    ISaveLoadService* SaveLoadService = nullptr;
    bool isOpened = false;
};

/// A settings window that pops out of the middle over a darkened screen.
class SettingsPanelUI : public BaseSettingsUI {
public:
    void Describe(Fields& fields) override;

    void TogglePanel() override;
    void Init() override;

private:
    bool showPrivacyPolicyButton = false;
    Ref<CanvasGroup> settingsHolder;
    Ref<Button> closeSettingsButton;
    Ref<Button> privacyPolicyButton;
    Ease fadeEase = Ease::InOutCubic;
    float fadeDuration = 0.5f;
    float maxBackgroundFadeAlpha = 0.75f;
};

/// Settings that fold out of their button: the switches and their plate fade in and out.
class SettingsUI : public BaseSettingsUI {
public:
    static constexpr float FadeTime = 0.2f;

    void TogglePanel() override;

private:
    Task<> Fade(bool open);
    void SetAlpha(float alpha) const;
};

} // namespace game
