#pragma once

#include "game/Prelude.h"
#include "game/core/level/LevelType.h"
#include "game/core/save/LevelData.h"
#include "game/core/save/PlayerData.h"
#include "game/core/save/ResourcesData.h"
#include "game/progression/challenge/ChallengeBarStatusType.h"

namespace game {

/// Where the player is, and the lucky potion's boost.
struct GameData {
    /// The level entered last, in which the next start resumes.
    StoredValue<LevelType> CurrentLevel{LevelType::Intro};
    StoredValue<bool> DropBoost;
    /// The boost has been started at least once.
    StoredValue<bool> DropBoostFirstShow;
    /// Seconds since 1970 by the local clock.
    StoredValue<std::int64_t> BoostTimerActivationTime;

    void Describe(Fields& fields);
};

/// How far the story has come.
struct QuestData {
    /// Opened tiles give experience only from then on.
    StoredValue<bool> MainGoalTutorialCompleted;
    StoredValue<LevelType> LastCompleteLevel{LevelType::Test};
    StoredList<LevelType> CinematicOnLevelAreComplete;

    void Describe(Fields& fields);
};

/// Counters and times that are kept about play.
struct AnalyticsData {
    StoredValue<int> TotalPlayTimeInSecond;
    StoredValue<int> TotalRewardAdWatched;
    /// When the game last ran, as `ApplicationTimeStampService` writes it; empty before the first stamp.
    StoredValue<std::string> ApplicationTimeStamp;

    void Describe(Fields& fields);
};

/// What the player has chosen in the settings menu.
struct SettingsData {
    static constexpr int QualityLevelCount = 4;

    StoredValue<bool> SoundEnabled{true};
    StoredValue<bool> VibrationEnabled{true};
    StoredValue<bool> AutoQualitySettings{true};
    StoredValue<int> QualitySettings{1};

    void Describe(Fields& fields);
};

/// The state of the bar of timed missions.
struct LegacyChallengeBarData {
    StoredValue<int> missionNumber{1};
    StoredValue<int> progressGoal;
    StoredValue<int> mainTimerTime;
    StoredValue<int> restartedTimerTime;
    StoredValue<ChallengeBarStatusType> statusType{ChallengeBarStatusType::Unavailable};
    /// The share of each perk sum that missions have lent, and that is taken back later.
    StoredDictionary<LevelUpPerks, float> temporaryAbility;
    StoredValue<bool> tutorialIsComplete;

    void Describe(Fields& fields);
};

/// The root of the saved state. Everyone reads and changes it in place; the members' names and order are the save
/// format.
struct SaveLoadData {
    game::GameData GameData;
    /// One entry for each level that has been entered.
    StoredDictionary<LevelType, LevelData> LevelsData;
    game::PlayerData PlayerData;
    game::ResourcesData ResourcesData;
    QuestData QuestsData;
    game::AnalyticsData AnalyticsData;
    game::SettingsData SettingsData;
    LegacyChallengeBarData ChallengeBarData;

    void Describe(Fields& fields);
};

/// Saved beside the root, under a key of its own.
struct RewardData {
    /// Each pays for one reward in place of an advertisement.
    StoredValue<int> RewardTickets;

    void Describe(Fields& fields);
};

} // namespace game
