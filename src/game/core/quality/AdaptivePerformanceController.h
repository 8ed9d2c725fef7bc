#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"

namespace game {

class ISaveLoadService;

/// Keeps the frame rate up by stepping among four graphics presets. While automatic quality is on it measures the
/// frame rate in growing windows and moves one preset down when the game runs clearly below `targetFPS`, or one up
/// when it runs clearly above it. The level it settles on is saved for the next run.
///
/// The settings menu switches the automatic stepping with `EnableAutoSettings` and `DisableAutoSettings`, and picks
/// a level by hand by writing `SettingsData::QualitySettings`: the nearest preset is then put in force.
class AdaptivePerformanceController final : public SceneSingleton<AdaptivePerformanceController> {
public:
    struct PresetSettings {
        /// The automatic stepping may choose this preset.
        bool isAutoChange = true;
        /// The renderer's quality level, also the preset's place in the order.
        int qualityLevel = 0;
        /// The share of the window's size at which the world is drawn.
        float screenResolutionPercent = 1;
        void (AdaptivePerformanceController::*startPresetAction)() = nullptr;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService) { _saveLoadService = &saveLoadService; }

    /// (Re)starts the measuring loop, from the window it had reached.
    void EnableAutoSettings();
    /// Stops measuring and forgets the running sums.
    void DisableAutoSettings();

    void SetHighSettings() { Apply(highQualityPreset); }
    void SetMediumSettings() { Apply(mediumQualityPreset); }
    void SetLowSettings() { Apply(lowQualityPreset); }
    void SetLowUltraSettings() { Apply(ultraLowQualityPreset); }
    void SetScreenResolution(float percent);

    /// The quality level of the preset in force.
    int CurrentLevel() const { return curGraphicPreset ? curGraphicPreset->qualityLevel : -1; }
    /// The last measured average frame rate.
    float AverageFPS() const { return avgFPS; }

    /// Raised with the new level when the automatic stepping changes the preset.
    static Event<int>& OnQualityChangeEvent();

private:
    void OnFirstFrame() override;

    void Apply(PresetSettings& preset);
    PresetSettings& NearestPreset(int level);
    void ChoosePreset();
    Task<> Measure();
    Task<> RecordFPS();

    void OnAdStarted() { isRecorded = false; }
    void OnAdEnded() { isRecorded = true; }
    void GlobalData_OnAutoQualitySettingsChanged(bool enabled);
    void GlobalData_OnQualityLevelSettingsChanged(int level);

    ISaveLoadService* _saveLoadService = nullptr;
    int targetFPS = 36;
    int setUpSettingsOffset = 20;
    int setDownSettingsOffset = 10;
    PresetSettings highQualityPreset;
    PresetSettings mediumQualityPreset;
    PresetSettings lowQualityPreset;
    PresetSettings ultraLowQualityPreset;
    float avgFPS = 0;
    int qualityLevelDebug = 0;
    std::vector<int> checkFPSPause;
    std::vector<PresetSettings*> settings;
    bool isRecorded = true;
    int curCheckFPSIndex = 0;
    float recordFPS = 0;
    int recordFrame = 0;
    bool autoQualityEnabled = false;
    PresetSettings* curGraphicPreset = nullptr;
    TaskHandle autoSettingsRoutine;
    TaskHandle recordFPSRoutine;
    IVec2 screenResolution{};
};

} // namespace game
