#pragma once

#include <vector>

#include "engine/canvas/PointerHandlers.h"
#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"
#include "game/core/level/LevelType.h"

namespace engine {
class Button;
class Canvas;
class Dropdown;
class InputField;
class Slider;
class Text;
} // namespace engine

namespace game {

class ApplicationStateMachine;
class IStartupFactory;
class ISaveLoadService;

/// The code screen in front of the developer tools. The code is the build setting `accessCode`.
class AccessPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    bool IsShown() const;

    Event<> OnAccessGranted;
    Event<> OnExit;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnLoginButtonClicked();
    void OnCloseButtonClicked();

    std::string PASSWORD;
    Ref<Node> content;
    Ref<Button> loginButton;
    Ref<Button> closeButton;
    Ref<InputField> passwordInputField;
};

/// One tool of the developer panel: a toggle button on its own canvas that opens and closes its content.
class BaseDeveloperTool : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Show();
    virtual void Hide();
    virtual void TogglePanel();
    bool IsOpened() const { return isOpened; }

protected:
    virtual void InitInternal() = 0;

    Ref<Node> content;
    Ref<Canvas> canvas;
    Ref<Button> toggleConsole;
    bool isOpened = false;

private:
    void OnFirstFrame() override;
};

/// The hidden panel: the access code first, then every tool.
class DeveloperPanel final : public SceneSingleton<DeveloperPanel> {
public:
    void Describe(Fields& fields) override;

    /// Shows the code screen.
    void TogglePanel();

private:
    void OnFirstFrame() override;
    void ShowTools();
    void HideTools();

    Ref<AccessPanel> accessPanel;
    std::vector<Ref<BaseDeveloperTool>> developerTools;
};

/// Held for five seconds while the settings are open, it shows the code screen.
class DeveloperPanelEnabler final : public Component, public PressHandler {
public:
    static constexpr float timeToOpen = 5.0f;

    void Describe(Fields& fields) override;

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    Task<> WaitAndShow();
    bool SettingsAreOpen() const;

    /// The settings whose being open lets a hold count: a simple settings panel, or the game's settings window
    /// behind the HUD's gear.
    Ref<Node> settingsUI;
    TaskHandle waitAndShowRoutine;
};

/// Offers every level by name.
class LevelSelectDropdown final : public Component {
public:
    void Describe(Fields&) override {}
    /// `Test` when the chosen text names no level.
    LevelType GetSelectedLevel() const;

private:
    void OnFirstFrame() override;

    Ref<Dropdown> _dropdown;
};

/// Frames per second, counted over each second of game time.
class FPSCounter final : public Component {
public:
    static constexpr float pollingTime = 1.0f;

    void Describe(Fields&) override {}

private:
    void OnWake() override;
    void OnFrame() override;

    Ref<Text> fpsText;
    float _time = 0;
    int _frameCount = 0;
};

/// Cheats, the frame counter, the HUD switch, the game speed and the level jump.
class QAConsole final : public BaseDeveloperTool {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IStartupFactory& startupFactory,
                   ApplicationStateMachine& applicationStateMachine);

    void TogglePanel() override;

    void AddCoins() { AddResourcesCheat(1000); }
    void ClearCoins();
    void ToggleFPSCounter();
    void ToggleMenuUI();
    void AddRVTickets();
    void RemoveTickets();
    void CopyDeviceId();
    void MediationCheck();
    void ChangeTimeScale(float value);
    void LoadLevel();
    void AddResourcesCheat(int amount);
    void ShowInformation();

private:
    void InitInternal() override;

    Ref<Text> levelNameText;
    Ref<Text> buildVersionText;
    Ref<Button> addCoinsButton;
    Ref<Button> addRWTickets;
    Ref<Button> removeCoinsButton;
    Ref<Button> removeRWTicketsButton;
    Ref<Button> showFPSButton;
    Ref<Node> FPSCounter;
    Ref<Button> toggleMenuUIButton;
    Ref<Text> toggleMenuUIText;
    Ref<Slider> slider;
    Ref<Button> copyDeviceIdButton;
    Ref<Button> mediationDebugButton;
    Ref<Button> loadLevelButton;
    Ref<LevelSelectDropdown> levelSelectDropdown;

    ISaveLoadService* _saveLoadService = nullptr;
    IStartupFactory* _startupFactory = nullptr;
    ApplicationStateMachine* _applicationStateMachine = nullptr;
};

} // namespace game
