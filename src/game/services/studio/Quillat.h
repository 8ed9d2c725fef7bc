#pragma once

#include "game/services/studio/QuillatRemoteJSONConfig.h"

namespace QuillatSpace {

/// The game's way into the studio's SDK. An event sent before `initialized` is dropped.
class Quillat {
public:
    /// A second call does nothing.
    static void Init();
    static bool initialized();
    static const std::string& appVersion();
    static const RemoteGameConfig& remoteConfig();
    static bool debug();

    /// With the level and the stage that were started last.
    static void SendEvent(std::string_view eventName, std::string_view context);
    static void SendEvent(std::string_view eventName, int level, int stage, std::string_view context);

    static void LevelStart(int level, std::string_view context);
    static void LevelComplete(int level, std::string_view context);
    static void LevelFail(int level, std::string_view context);
    static void StageStart(int level, int stage, std::string_view context);
    static void StageComplete(int level, int stage, std::string_view context);
    static void StageFail(int level, int stage, std::string_view context);

    static void SoftIncome(int amount, int total, std::string_view place);
    static void SoftOutcome(int amount, int total, std::string_view place);
    static void HardIncome(int amount, int total, std::string_view place);
    static void HardOutcome(int amount, int total, std::string_view place);

    /// Unix seconds by the backend's clock, or -1. Stalls the game for up to 3 s.
    static int GetServerTime();
    static void ShowRatePopup();
};

} // namespace QuillatSpace
