/*
 * Holds the developer tools and the way to them. Holding the pointer on DeveloperPanelEnabler
 * while the settings are open brings up the access panel; the right code there raises
 * OnAccessGranted, on which DeveloperPanel shows its tools, and closing the access panel hides
 * them. Each tool then opens and closes through its own toggle, with isOpened as its state.
 * QAConsole is the largest tool: its buttons change resources, tickets, time scale and level
 * through services that Construct must have handed over before those buttons are used.
 */
#include "game/core/developer/DeveloperPanel.h"

#include <cmath>

#include "engine/app/Lifecycle.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/content/Settings.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Display.h"
#include "game/core/application/ApplicationStateMachine.h"
#include "game/core/application/IStartupFactory.h"
#include "game/core/foundation/MenuUI.h"
#include "game/core/pools/GameResourceModelsPool.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/services/publisher/JVMediation.h"
#include "game/ui/menu/BaseSettingsUI.h"
#include "game/ui/menu/PauseMenuUI.h"
#include "game/world/resources/PlayerResourcesHolder.h"

namespace game {

// ---- Access panel

void AccessPanel::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Required("loginButton", loginButton);
    fields.Required("closeButton", closeButton);
    fields.Required("passwordInputField", passwordInputField);
}

void AccessPanel::OnWake() {
    // A build sets its own code; without one it is the usual.
    PASSWORD = Settings::Text("accessCode");
    if (PASSWORD.empty()) PASSWORD = "9071";
}

void AccessPanel::OnFirstFrame() {
    loginButton->OnClicked.Subscribe(*this, &AccessPanel::OnLoginButtonClicked);
    closeButton->OnClicked.Subscribe(*this, &AccessPanel::OnCloseButtonClicked);
}

void AccessPanel::Show() {
    content->SetActive(true);
}
void AccessPanel::Hide() {
    content->SetActive(false);
}
bool AccessPanel::IsShown() const {
    return content->IsActive();
}

void AccessPanel::OnLoginButtonClicked() {
    // Exactly the code: a stray blank is a wrong code. A wrong code says nothing and keeps the text.
    if (passwordInputField->GetText() != PASSWORD) return;
    // The panel closes before the event goes out, so the tools appear with the access panel
    // already gone.
    content->SetActive(false);
    OnAccessGranted.Raise();
}

void AccessPanel::OnCloseButtonClicked() {
    content->SetActive(false);
    // DeveloperPanel answers this by hiding the tools, so closing the panel without a code also
    // puts away tools that were shown earlier.
    OnExit.Raise();
}

// ---- Tools

void BaseDeveloperTool::Describe(Fields& fields) {
    // A tool may do without content: DebugConsoleOpener, for one, replaces TogglePanel and drives
    // the console instead.
    fields.Optional("content", content);
    fields.Required("canvas", canvas);
    fields.Required("toggleConsole", toggleConsole);
}

void BaseDeveloperTool::OnFirstFrame() {
    toggleConsole->OnClicked.Subscribe(*this, [this] { TogglePanel(); });
    // InitInternal is where a derived tool adds its own subscriptions. A tool that overrides
    // OnFirstFrame instead must call this one, or its toggle stays dead.
    InitInternal();
}

void BaseDeveloperTool::Show() {
    // Only the canvas is switched, not the content or isOpened, so a tool that was open when
    // hidden comes back open.
    canvas->SetEnabled(true);
}
void BaseDeveloperTool::Hide() {
    canvas->SetEnabled(false);
}

void BaseDeveloperTool::TogglePanel() {
    // The flag flips even when there is no content, since derived tools such as QAConsole read it
    // after calling this method.
    isOpened = !isOpened;
    if (content) content->SetActive(isOpened);
}

// ---- Panel

void DeveloperPanel::Describe(Fields& fields) {
    fields.Required("accessPanel", accessPanel);
    fields.Required("developerTools", developerTools);
}

void DeveloperPanel::OnFirstFrame() {
    accessPanel->OnAccessGranted.Subscribe(*this, &DeveloperPanel::ShowTools);
    accessPanel->OnExit.Subscribe(*this, &DeveloperPanel::HideTools);
}

void DeveloperPanel::TogglePanel() {
    // Despite its name this only ever shows the access panel, and never the tools directly; the
    // panel's own buttons close it again.
    accessPanel->Show();
}

void DeveloperPanel::ShowTools() {
    for (const Ref<BaseDeveloperTool>& tool : developerTools)
        if (tool) tool->Show();
}

void DeveloperPanel::HideTools() {
    for (const Ref<BaseDeveloperTool>& tool : developerTools)
        if (tool) tool->Hide();
}

// ---- Hold to open

void DeveloperPanelEnabler::Describe(Fields& fields) {
    fields.Optional("settingsUI", settingsUI);
    // An empty settingsUI is accepted, but then SettingsAreOpen is always false and holding does
    // nothing. A node that is named must carry one of the two types that SettingsAreOpen knows how
    // to ask.
    fields.Check(!settingsUI || settingsUI->GetComponent<BaseSettingsUI>() || settingsUI->GetComponent<PauseMenuUI>(),
                 "settingsUI must name a settings panel or the settings window");
}

bool DeveloperPanelEnabler::SettingsAreOpen() const {
    if (!settingsUI) return false;
    // The settings panel is asked first, and its answer is final: the window is looked at only on
    // a node without such a panel.
    if (const auto* panel = settingsUI->GetComponent<BaseSettingsUI>()) return panel->IsOpened();
    if (const auto* window = settingsUI->GetComponent<PauseMenuUI>()) return window->IsOpened();
    return false;
}

void DeveloperPanelEnabler::OnPointerDown(const PointerEvent&) {
    if (!DeveloperPanel::HasInstance() || !SettingsAreOpen()) return;
    // A second press, such as another finger, starts the wait afresh; without the stop, the
    // earlier wait would go on and could no longer be cancelled from here.
    waitAndShowRoutine.Stop();
    waitAndShowRoutine = StartRoutine(WaitAndShow());
}

void DeveloperPanelEnabler::OnPointerUp(const PointerEvent&) {
    // Letting go before the delay has run out cancels the opening, which is what makes this a hold
    // and not a tap.
    waitAndShowRoutine.Stop();
}

Task<> DeveloperPanelEnabler::WaitAndShow() {
    co_await Delay(timeToOpen);
    // The panel was there at the press but may have gone during the delay, so it is looked up
    // again.
    if (DeveloperPanel::HasInstance()) DeveloperPanel::Instance()->TogglePanel();
}

// ---- Level choice

void LevelSelectDropdown::OnFirstFrame() {
    _dropdown = GetNode().RequireComponent<Dropdown>();
    // The options are the enumerators' own names, which lets GetSelectedLevel turn the chosen text
    // back into a level. Renaming an option for display would break that.
    for (const std::string_view name : EnumNames<LevelType>()) _dropdown->AddOption(std::string(name));
}

LevelType LevelSelectDropdown::GetSelectedLevel() const {
    // Until the first frame has fetched the dropdown, the answer is the Test level, as it is for a
    // text that matches no enumerator.
    if (!_dropdown) return LevelType::Test;
    return ParseEnum<LevelType>(_dropdown->SelectedText()).value_or(LevelType::Test);
}

// ---- Frame counter

void FPSCounter::OnWake() {
    fpsText = GetNode().RequireComponent<Text>();
}

void FPSCounter::OnFrame() {
    _time += Time::Delta();
    _frameCount += 1;
    // Nothing is shown until a whole polling period has passed, so the figure is an average over
    // many frames and stays readable.
    if (_time < pollingTime) return;
    // Dividing by the time that really passed, not by the period, keeps the figure true: 31 frames
    // in 0.51 s give 60.8, shown as 61.
    const double fps = std::nearbyint(static_cast<double>(_frameCount) / _time);
    fpsText->SetText("FPS: " + std::to_string(static_cast<long long>(fps)));
    _frameCount = 0;
    // The excess is carried over instead of dropped, so the updates keep their pace: with a period
    // of 0.5 s, 0.51 s leaves 0.01 s for the next round.
    _time -= pollingTime;
}

// ---- QA console

void QAConsole::Describe(Fields& fields) {
    // The base reads the canvas and the toggle, which Show, Hide and OnFirstFrame use without a
    // check, so this call must stay.
    BaseDeveloperTool::Describe(fields);
    fields.Required("levelNameText", levelNameText);
    fields.Required("buildVersionText", buildVersionText);
    fields.Required("addCoinsButton", addCoinsButton);
    fields.Required("addRWTickets", addRWTickets);
    fields.Required("removeCoinsButton", removeCoinsButton);
    fields.Required("removeRWTicketsButton", removeRWTicketsButton);
    fields.Required("showFPSButton", showFPSButton);
    fields.Required("FPSCounter", FPSCounter);
    fields.Required("toggleMenuUIButton", toggleMenuUIButton);
    fields.Required("toggleMenuUIText", toggleMenuUIText);
    fields.Required("slider", slider);
    fields.Required("copyDeviceIdButton", copyDeviceIdButton);
    fields.Required("mediationDebugButton", mediationDebugButton);
    fields.Required("loadLevelButton", loadLevelButton);
    fields.Required("levelSelectDropdown", levelSelectDropdown);
}

void QAConsole::Construct(ISaveLoadService& saveLoadService, IStartupFactory& startupFactory,
                          ApplicationStateMachine& applicationStateMachine) {
    // Only the addresses are kept, so the three services must outlive this console.
    _saveLoadService = &saveLoadService;
    _startupFactory = &startupFactory;
    _applicationStateMachine = &applicationStateMachine;
}

void QAConsole::InitInternal() {
    // This runs from the base's OnFirstFrame, once the fields are filled in; the toggle itself is
    // already connected there.
    addCoinsButton->OnClicked.Subscribe(*this, &QAConsole::AddCoins);
    removeCoinsButton->OnClicked.Subscribe(*this, &QAConsole::ClearCoins);
    showFPSButton->OnClicked.Subscribe(*this, &QAConsole::ToggleFPSCounter);
    toggleMenuUIButton->OnClicked.Subscribe(*this, &QAConsole::ToggleMenuUI);
    addRWTickets->OnClicked.Subscribe(*this, &QAConsole::AddRVTickets);
    removeRWTicketsButton->OnClicked.Subscribe(*this, &QAConsole::RemoveTickets);
    copyDeviceIdButton->OnClicked.Subscribe(*this, &QAConsole::CopyDeviceId);
    mediationDebugButton->OnClicked.Subscribe(*this, &QAConsole::MediationCheck);
    slider->OnValueChanged.Subscribe(*this, &QAConsole::ChangeTimeScale);
    loadLevelButton->OnClicked.Subscribe(*this, &QAConsole::LoadLevel);
}

void QAConsole::TogglePanel() {
    // The base flips isOpened first, so the test below sees the new state and fills in the texts
    // only on opening.
    BaseDeveloperTool::TogglePanel();
    if (isOpened) ShowInformation();
}

void QAConsole::ShowInformation() {
    // Both texts are set anew at each opening, so they name the scene that is current then.
    levelNameText->SetText("SCENE NAME: " + Scene::Name());
    buildVersionText->SetText("BUILD VERSION: " + std::string(Lifecycle::Version()));
}

void QAConsole::AddResourcesCheat(int amount) {
    if (!PlayerResourcesHolder::HasInstance()) return;
    const GameResourceModelsPool& catalogue = _startupFactory->GameResourceModelsPool();
    // The same amount goes to each kind in the catalogue, so a newly added resource is covered
    // without a change here.
    for (const auto& model : catalogue.ScriptableGameResourceModels())
        if (model)
            PlayerResourcesHolder::Instance()->AddResources(model->GameResourceType(), static_cast<float>(amount),
                                                            true);
}

void QAConsole::ClearCoins() {
    if (PlayerResourcesHolder::HasInstance()) PlayerResourcesHolder::Instance()->ClearAll();
}

void QAConsole::ToggleFPSCounter() {
    // Inside this class the name FPSCounter means the field, a node to switch on and off, and not
    // the component type of that name.
    FPSCounter->SetActive(!FPSCounter->IsActive());
}

void QAConsole::ToggleMenuUI() {
    if (!MenuUI::HasInstance()) return;
    Node& holder = MenuUI::Instance()->UIHolder();
    holder.SetActive(!holder.IsActive());
    // The label names what the next press will do, so it is chosen after the switch: a holder that
    // has just become active gives "Hide UI".
    toggleMenuUIText->SetText(holder.IsActive() ? "Hide UI" : "Show UI");
}

void QAConsole::AddRVTickets() {
    // The reference leads to the stored value itself, so the new sum lands in the save data; a
    // balance of 3 becomes 13.
    StoredValue<int>& tickets = _saveLoadService->RewardData().RewardTickets;
    tickets.SetValue(tickets.Value() + 10);
    _saveLoadService->ForceSave();
}

void QAConsole::RemoveTickets() {
    // This sets the balance to zero whatever it was, and does not merely take back the 10 that the
    // other button adds.
    _saveLoadService->RewardData().RewardTickets.SetValue(0);
    _saveLoadService->ForceSave();
}

void QAConsole::CopyDeviceId() {
    Global<Display>().SetClipboard(Global<DeviceInfo>().identifier);
}

void QAConsole::MediationCheck() {
    Jolvane::JVMediation::ShowDebugger();
}

void QAConsole::ChangeTimeScale(float value) {
    // The slider's value is passed on as it is, so the ends set on the slider are the only limits
    // on the time scale here.
    Time::SetScale(value);
}

void QAConsole::LoadLevel() {
    // The level is read from the dropdown at the moment of the press, and an unreadable choice
    // leads to the Test level.
    _applicationStateMachine->Enter<GameState>(levelSelectDropdown->GetSelectedLevel(), LoadingScreenType::Default);
}

REGISTER_COMPONENT(AccessPanel);
REGISTER_COMPONENT(DeveloperPanel);
REGISTER_COMPONENT(DeveloperPanelEnabler);
REGISTER_COMPONENT(LevelSelectDropdown);
REGISTER_COMPONENT(FPSCounter);
REGISTER_COMPONENT(QAConsole);

} // namespace game
