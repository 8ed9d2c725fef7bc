#pragma once

#include "game/services/studio/QuillatLocalization.h"
#include "game/services/studio/QuillatSavedSettings.h"

namespace QuillatSpace {

/// The SDK's one component. It runs the start-up, and from then on reports the frame rate, returns from a long pause
/// and exceptions.
class QuillatManager final : public Component {
public:
    static constexpr std::string_view quillatVersion = "11-01-2023";

    static void Init();
    static bool IsDebuggable();

    static void SendFPSEvent(std::string_view eventName, int level, int stage, std::string_view fps);
    static void SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view context,
                            bool batchMode);
    static void SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view networkName,
                            std::string_view networkPlacementID, double revenue, std::string_view context,
                            bool batchMode);

    /// Stores the values a frame after start-up has finished, so that an event sent now still carries the old ones.
    static void SendAttribution(QuillatInstallSource install);
    /// Reports `text`, and stores the source and the campaign that the map `conversion` names.
    static void SendConversionData(const DataValue& conversion, std::string_view text);

    static std::string GetLocalizedText(std::string_view key, const QuillatLocalization::Values& values = {});
    static void OverrideLanguage(QuillatLanguages language);

    // The native side calls these two.
    static void TrackingPopupCallback(std::string status);
    static void GetFcmTokenFromIos(std::string token);

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override { ++framesCountFPS; }

    Task<> StartUp(double startedAt);
    Task<> Ping();
    Task<> StoreAttribution(QuillatInstallSource install);
    void NotePause();
    void OnFocusRegained() const;
    void ReportException(std::string_view message, std::string_view where);

    int framesCountFPS = 0;
    /// Unix seconds at which the application last lost the focus or paused; 0 until it has.
    std::int64_t timePause = 0;
    std::optional<double> lastExceptionTime;
};

} // namespace QuillatSpace
