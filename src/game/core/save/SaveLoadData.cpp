/*
 * Describes how the saved state is laid out as named fields. The root hands each section to that
 * section's own description, so a new saved member must be listed in the one for its type. The
 * reward record is described apart from the root.
 */
#include "game/core/save/SaveLoadData.h"

namespace game {

// `BoostTimerActivationTime` is a number of seconds, unlike the analytics time stamp, which is
// text.
void GameData::Describe(Fields& fields) {
    fields.Optional("CurrentLevel", CurrentLevel);
    fields.Optional("DropBoost", DropBoost);
    fields.Optional("DropBoostFirstShow", DropBoostFirstShow);
    fields.Optional("BoostTimerActivationTime", BoostTimerActivationTime);
}

void QuestData::Describe(Fields& fields) {
    fields.Optional("MainGoalTutorialCompleted", MainGoalTutorialCompleted);
    fields.Optional("LastCompleteLevel", LastCompleteLevel);
    fields.Optional("CinematicOnLevelAreComplete", CinematicOnLevelAreComplete);
}

void AnalyticsData::Describe(Fields& fields) {
    fields.Optional("TotalPlayTimeInSecond", TotalPlayTimeInSecond);
    fields.Optional("TotalRewardAdWatched", TotalRewardAdWatched);
    fields.Optional("ApplicationTimeStamp", ApplicationTimeStamp);
}

// `QualitySettings` is a level from 0 to 3; `RepairSave` brings a loaded value into that range.
void SettingsData::Describe(Fields& fields) {
    fields.Optional("SoundEnabled", SoundEnabled);
    fields.Optional("VibrationEnabled", VibrationEnabled);
    fields.Optional("AutoQualitySettings", AutoQualitySettings);
    fields.Optional("QualitySettings", QualitySettings);
}

void LegacyChallengeBarData::Describe(Fields& fields) {
    fields.Optional("missionNumber", missionNumber);
    fields.Optional("progressGoal", progressGoal);
    fields.Optional("mainTimerTime", mainTimerTime);
    fields.Optional("restartedTimerTime", restartedTimerTime);
    fields.Optional("statusType", statusType);
    fields.Optional("temporaryAbility", temporaryAbility);
    fields.Optional("tutorialIsComplete", tutorialIsComplete);
}

// The keys follow the member names, not the type names: `QuestData` is stored as `QuestsData`, and
// `LegacyChallengeBarData` as `ChallengeBarData`.
void SaveLoadData::Describe(Fields& fields) {
    fields.Optional("GameData", GameData);
    fields.Optional("LevelsData", LevelsData);
    fields.Optional("PlayerData", PlayerData);
    fields.Optional("ResourcesData", ResourcesData);
    fields.Optional("QuestsData", QuestsData);
    fields.Optional("AnalyticsData", AnalyticsData);
    fields.Optional("SettingsData", SettingsData);
    fields.Optional("ChallengeBarData", ChallengeBarData);
}

// `SaveLoadService` writes this record as a text of its own, so the tickets do not appear among
// the root's fields.
void RewardData::Describe(Fields& fields) {
    fields.Optional("RewardTickets", RewardTickets);
}

} // namespace game
