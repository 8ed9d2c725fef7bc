/*
 * Forms the static front of the studio's SDK: calls for start-up, events, server time and rating
 * go on to the managers behind it, and the data they share lives in QuillatState. The level and
 * stage calls also keep progress there. A start sends its event, stores the number in the saved
 * settings and raises a flag; a completion or a failure sends its event and lowers that flag.
 */
#include "game/services/studio/Quillat.h"

#include "engine/content/Json.h"
#include "game/services/providers/ServiceProviders.h"
#include "game/services/studio/QuillatManager.h"
#include "game/services/studio/QuillatPlatformManager.h"
#include "game/services/studio/QuillatRemoteConfig.h"
#include "game/services/studio/QuillatServerManager.h"
#include "game/services/studio/QuillatState.h"

namespace QuillatSpace {
namespace {

// The figures travel as JSON in the event's context: SoftIncome(50, 200, "shop") sends
// "soft_income" with amount 50, total 200 and place "shop".
void SendCurrencyEvent(std::string_view eventName, int amount, int total, std::string_view place) {
    Quillat::SendEvent(eventName,
                       WriteJson(DataValue::Map().Set("amount", amount).Set("total", total).Set("place", place)));
}

/// Until the SDK has read its file, writing would replace that with defaults.
void SaveIfLoaded(const QuillatState& state) {
    if (state.initStarted) state.quillatSavedSettings.Save();
}

} // namespace

void Quillat::Init() {
    QuillatManager::Init();
}

bool Quillat::initialized() {
    return QuillatState::Get().initialized;
}

// The reference leads into the shared state, so a caller that needs a fixed text should copy it.
const std::string& Quillat::appVersion() {
    return QuillatState::Get().appVersion;
}

const RemoteGameConfig& Quillat::remoteConfig() {
    return QuillatState::Get().remoteConfig;
}

bool Quillat::debug() {
    return QuillatManager::IsDebuggable();
}

// Leaves level and stage at the record's own defaults, whereas the level events below send stage 0
// explicitly.
void Quillat::SendEvent(std::string_view eventName, std::string_view context) {
    QuillatPlatformManager::SendEvent({.name = eventName, .context = context});
}

void Quillat::SendEvent(std::string_view eventName, int level, int stage, std::string_view context) {
    QuillatPlatformManager::SendEvent({.name = eventName, .level = level, .stage = stage, .context = context});
}

void Quillat::LevelStart(int level, std::string_view context) {
    SendEvent("level_start", level, 0, context);
    QuillatState& state = QuillatState::Get();
    // The new level stays in memory even when SaveIfLoaded does not write it. The saved stage is
    // not reset here and keeps its old number until the next StageStart.
    state.quillatSavedSettings.level = level;
    SaveIfLoaded(state);
    state._level_started = true;
}

void Quillat::LevelComplete(int level, std::string_view context) {
    SendEvent("level_complete", level, 0, context);
    QuillatState::Get()._level_started = false;

    const QuillatGameSettings& settings = QuillatRemoteConfig::remoteJsonConfig().game_settings;
    // Only the exact level counts: with adjust_level_end at 10, completing 9 or 11 records
    // nothing. The test for a positive level keeps a setting of 0 from matching level 0, and an
    // empty token switches the record off.
    if (level > 0 && level == settings.adjust_level_end && !settings.adjust_level_end_token.empty()) {
        // Nothing here remembers an earlier record, so completing the same level again records it
        // again.
        game::Providers().attribution->RecordEvent(settings.adjust_level_end_token,
                                                   DataValue::Map().Set("level", std::to_string(level)));
    }
}

// The saved level is left alone, so it remains the last one started.
void Quillat::LevelFail(int level, std::string_view context) {
    SendEvent("level_fail", level, 0, context);
    QuillatState::Get()._level_started = false;
}

void Quillat::StageStart(int level, int stage, std::string_view context) {
    SendEvent("stage_start", level, stage, context);
    QuillatState& state = QuillatState::Get();
    // Only the stage is stored; `level` goes no further than the event. LevelStart has to come
    // first for the saved pair to belong together.
    state.quillatSavedSettings.stage = stage;
    SaveIfLoaded(state);
    state._stage_started = true;
}

// Ends the stage alone: the level's flag stays up until LevelComplete or LevelFail.
void Quillat::StageComplete(int level, int stage, std::string_view context) {
    SendEvent("stage_complete", level, stage, context);
    QuillatState::Get()._stage_started = false;
}

void Quillat::StageFail(int level, int stage, std::string_view context) {
    SendEvent("stage_fail", level, stage, context);
    QuillatState::Get()._stage_started = false;
}

// The four currency calls differ only in the event's name. The amount is sent as given, so the
// direction lies in the name and not in a sign added here.
void Quillat::SoftIncome(int amount, int total, std::string_view place) {
    SendCurrencyEvent("soft_income", amount, total, place);
}

void Quillat::SoftOutcome(int amount, int total, std::string_view place) {
    SendCurrencyEvent("soft_outcome", amount, total, place);
}

void Quillat::HardIncome(int amount, int total, std::string_view place) {
    SendCurrencyEvent("hard_income", amount, total, place);
}

void Quillat::HardOutcome(int amount, int total, std::string_view place) {
    SendCurrencyEvent("hard_outcome", amount, total, place);
}

int Quillat::GetServerTime() {
    return QuillatServerManager::GetServerTime();
}

void Quillat::ShowRatePopup() {
    QuillatPlatformManager::ShowRatePopup();
}

} // namespace QuillatSpace
