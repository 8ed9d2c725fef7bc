/*
 * Averages the frame rate over timed windows and changes the graphics preset when the average
 * strays too far from targetFPS. Measure times the windows, RecordFPS gathers samples beside it,
 * and ChoosePreset applies a preset and saves its level. Control also runs the other way: changes
 * to the saved settings switch the measuring on or off and apply a level. All of this depends on
 * OnFirstFrame having filled the preset list and the action of each preset.
 */
#include "game/core/quality/AdaptivePerformanceController.h"

#include <cmath>
#include <cstdlib>

#include "engine/app/Lifecycle.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "game/ads/AdController.h"
#include "game/core/save/ISaveLoadService.h"

namespace game {

namespace {

// Kept in a global holder and not in the controller, so the event does not depend on one
// controller's lifetime.
struct QualityEvents {
    Event<int> onQualityChange;
};

} // namespace

void AdaptivePerformanceController::PresetSettings::Describe(Fields& fields) {
    fields.Optional("isAutoChange", isAutoChange);
    fields.Required("qualityLevel", qualityLevel);
    fields.Required("screenResolutionPercent", screenResolutionPercent);
}

void AdaptivePerformanceController::Describe(Fields& fields) {
    fields.Required("targetFPS", targetFPS);
    fields.Optional("setUpSettingsOffset", setUpSettingsOffset);
    fields.Optional("setDownSettingsOffset", setDownSettingsOffset);
    fields.Required("highQualityPreset", highQualityPreset);
    fields.Required("mediumQualityPreset", mediumQualityPreset);
    fields.Required("lowQualityPreset", lowQualityPreset);
    fields.Required("ultraLowQualityPreset", ultraLowQualityPreset);
    fields.Required("checkFPSPause", checkFPSPause);
    // Measure uses the size less 1 as its highest index, which would be -1 for an empty list.
    fields.Check(!checkFPSPause.empty(), "checkFPSPause needs at least one window");
}

Event<int>& AdaptivePerformanceController::OnQualityChangeEvent() {
    return Global<QualityEvents>().onQualityChange;
}

void AdaptivePerformanceController::OnFirstFrame() {
    // Noted before a preset is applied, as SetScreenResolution takes its percentages from this
    // size.
    screenResolution = Screen::Size();
    Log::Info("Screen refresh rate{}", Screen::RefreshRate());

    if (AdController::HasInstance()) {
        AdController& ads = *AdController::Instance();
        ads.OnInterstitialStart.Subscribe(*this, &AdaptivePerformanceController::OnAdStarted);
        ads.OnRewardedStart.Subscribe(*this, &AdaptivePerformanceController::OnAdStarted);
        ads.OnInterstitialEnd.Subscribe(*this, &AdaptivePerformanceController::OnAdEnded);
        ads.OnRewardedEnd.Subscribe(*this, &AdaptivePerformanceController::OnAdEnded);
    }
    SettingsData& saved = _saveLoadService->Data().SettingsData;
    saved.AutoQualitySettings.OnValueChanged.Subscribe(
        *this, &AdaptivePerformanceController::GlobalData_OnAutoQualitySettingsChanged);
    saved.QualitySettings.OnValueChanged.Subscribe(
        *this, &AdaptivePerformanceController::GlobalData_OnQualityLevelSettingsChanged);

    // The actions and the list below must be in place before the saved level is applied, which
    // searches the list and calls one of the actions.
    highQualityPreset.startPresetAction = &AdaptivePerformanceController::SetHighSettings;
    mediumQualityPreset.startPresetAction = &AdaptivePerformanceController::SetMediumSettings;
    lowQualityPreset.startPresetAction = &AdaptivePerformanceController::SetLowSettings;
    ultraLowQualityPreset.startPresetAction = &AdaptivePerformanceController::SetLowUltraSettings;
    // The order counts: NearestPreset keeps the earlier entry on a tie, and ChoosePreset takes the
    // first lower entry when it steps down.
    settings = {&highQualityPreset, &mediumQualityPreset, &lowQualityPreset, &ultraLowQualityPreset};

    (this->*NearestPreset(saved.QualitySettings.Value()).startPresetAction)();
    qualityLevelDebug = CurrentLevel();
    autoQualityEnabled = saved.AutoQualitySettings.Value();
    if (autoQualityEnabled) EnableAutoSettings();
}

void AdaptivePerformanceController::Apply(PresetSettings& preset) {
    // Presets are told apart by address, not by level: the high and medium ones follow the
    // screen's refresh rate, the other two are held to 60.
    const bool fast = &preset == &highQualityPreset || &preset == &mediumQualityPreset;
    Global<Lifecycle>().targetFrameRate = fast ? Screen::RefreshRate() : 60;
    curGraphicPreset = &preset;
    Renderer::SetQualityLevel(preset.qualityLevel);
    SetScreenResolution(preset.screenResolutionPercent);
}

void AdaptivePerformanceController::SetScreenResolution(float percent) {
    // The world is drawn at a share of the window's own size; the overlay keeps every pixel.
    const IVec2 base = screenResolution.x > 0 ? screenResolution : Screen::Size();
    // Cutting to whole pixels before dividing again makes the scale fit a whole width: 1125 at 0.7
    // becomes 787, so the scale is 787 / 1125, just under 0.7.
    const int width = static_cast<int>(static_cast<float>(base.x) * percent);
    Renderer::SetRenderScale(static_cast<float>(width) / static_cast<float>(base.x));
}

// A saved level need not belong to a preset. With presets at 5, 3, 2 and 0, level 4 lies equally
// near to 5 and 3, and the strict comparison keeps 5.
AdaptivePerformanceController::PresetSettings& AdaptivePerformanceController::NearestPreset(int level) {
    PresetSettings* nearest = settings.front();
    for (PresetSettings* preset : settings)
        if (std::abs(preset->qualityLevel - level) < std::abs(nearest->qualityLevel - level)) nearest = preset;
    return *nearest;
}

void AdaptivePerformanceController::EnableAutoSettings() {
    // Makes a repeated call start the measuring anew instead of running two loops on the same
    // sums.
    DisableAutoSettings();
    autoSettingsRoutine = StartRoutine(Measure());
}

// Drops the samples of the unfinished window, so they cannot leak into the next one.
// curCheckFPSIndex stays, so measuring resumes with the window length it had reached.
void AdaptivePerformanceController::DisableAutoSettings() {
    std::exchange(autoSettingsRoutine, {}).Stop();
    std::exchange(recordFPSRoutine, {}).Stop();
    recordFPS = 0;
    recordFrame = 0;
}

Task<> AdaptivePerformanceController::Measure() {
    for (;;) {
        recordFPSRoutine = StartRoutine(RecordFPS());
        // With windows of 5, 10 and 30 seconds the index goes 0, 1, 2 and is then held at 2, so
        // the last length repeats.
        curCheckFPSIndex = std::min(curCheckFPSIndex, static_cast<int>(checkFPSPause.size()) - 1);
        co_await Delay(static_cast<float>(checkFPSPause[static_cast<size_t>(curCheckFPSIndex)]));
        std::exchange(recordFPSRoutine, {}).Stop();
        // Without a sample this is 0 / 0 in floating point, which gives NaN; both comparisons with
        // the target in ChoosePreset are then false, so no preset is picked.
        avgFPS = recordFPS / static_cast<float>(recordFrame);
        recordFPS = 0;
        recordFrame = 0;
        ++curCheckFPSIndex;
        ChoosePreset();
    }
}

Task<> AdaptivePerformanceController::RecordFPS() {
    for (;;) {
        const float frame = Time::UnscaledDelta();
        // Frames in which the game stands still (a time scale of 0) are not counted, as if waiting in game time.
        if (isRecorded && frame > 0 && Time::Delta() > 0) {
            // Adds up the rates of single frames, so the result is a mean of rates: frames of 10
            // and 30 ms give (100 + 33.3) / 2, about 67, not the 50 that two frames in 40 ms would
            // make.
            recordFPS += 1 / frame;
            ++recordFrame;
        }
        co_await NextFrame();
    }
}

void AdaptivePerformanceController::ChoosePreset() {
    // A window spent wholly under advertisements has no average, and changes nothing but the saved level.

    const float rounded = std::nearbyint(avgFPS);
    // Taken from the unrounded average. With a target of 60 and a down offset of 5, an average of
    // 54 is 6 off and steps down, while 56 is 4 off and changes nothing.
    const float off = std::abs(static_cast<float>(targetFPS) - avgFPS);
    PresetSettings* candidate = nullptr;
    const int current = CurrentLevel();
    if (rounded < static_cast<float>(targetFPS) && off > static_cast<float>(setDownSettingsOffset)) {
        // Takes the first match, so this goes down one step at a time only if the presets' levels
        // fall along the list. Presets without isAutoChange are passed over.
        for (PresetSettings* preset : settings)
            if (preset->qualityLevel < current && preset->isAutoChange) {
                candidate = preset;
                break;
            }
    } else if (rounded > static_cast<float>(targetFPS) && off > static_cast<float>(setUpSettingsOffset)) {
        // Looks for the lowest level above the current one, whatever the order of the list: from
        // level 1 with 2 and 3 on offer, it picks 2.
        for (PresetSettings* preset : settings)
            if (preset->qualityLevel > current && preset->isAutoChange &&
                (!candidate || preset->qualityLevel < candidate->qualityLevel))
                candidate = preset;
    }
    if (candidate) {
        (this->*candidate->startPresetAction)();
        OnQualityChangeEvent().Raise(candidate->qualityLevel);
    }
    qualityLevelDebug = CurrentLevel();
    // Saved after the preset is applied, so that the handler subscribed to this value finds the
    // level already current.
    _saveLoadService->Data().SettingsData.QualitySettings.SetValue(CurrentLevel());
}

void AdaptivePerformanceController::GlobalData_OnAutoQualitySettingsChanged(bool enabled) {
    // Compared with the previous flag, so that a repeated value does not restart a window that is
    // under way.
    if (enabled && !autoQualityEnabled)
        EnableAutoSettings();
    else if (!enabled && autoQualityEnabled)
        DisableAutoSettings();
    autoQualityEnabled = enabled;
}

void AdaptivePerformanceController::GlobalData_OnQualityLevelSettingsChanged(int level) {
    PresetSettings& nearest = NearestPreset(level);
    // Ends the echo from ChoosePreset, which saves the level it has just applied, and spares a new
    // setup when the nearest preset is already in use.
    if (nearest.qualityLevel == CurrentLevel()) return;
    (this->*nearest.startPresetAction)();
    qualityLevelDebug = CurrentLevel();
}

REGISTER_COMPONENT(AdaptivePerformanceController);

} // namespace game
