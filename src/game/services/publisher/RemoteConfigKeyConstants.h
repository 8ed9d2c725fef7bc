/*
 * Gathers the texts by which remote values are looked up, so that code refers to a constant and a
 * mistyped name fails to compile. A key carries neither a type nor a default: the reader picks the
 * getter. When read through JVRemoteConfig, a key without a value logs an error and gives that
 * getter's failure value, such as -1 for a number.
 */
#pragma once

#include <string_view>

/// The keys of the remote values, spelt as the publisher's service knows them.
namespace game::RemoteConfigKeyConstants {

inline constexpr std::string_view InterstitialDelayKey = "InterstitialDelay";
inline constexpr std::string_view StartInterstitialDelayKey = "StartInterstitialDelay";
inline constexpr std::string_view BannerStartDelayKey = "BannerStartDelay";
// The text is the key itself, so changing a letter of it asks for a different value. Renaming the
// constant does not affect the lookup.
inline constexpr std::string_view RewardMultipierKey = "RewardMultipier";
inline constexpr std::string_view BaseHealthKey = "BaseHealth";
inline constexpr std::string_view BaseSpeedKey = "BaseSpeed";
inline constexpr std::string_view BaseDamageMultiKey = "BaseDamageMulti";
inline constexpr std::string_view BaseAttackSpeedMultiKey = "BaseAttackSpeedMulti";
inline constexpr std::string_view RVItemsMultiKey = "RVItemsMulti";
inline constexpr std::string_view EnemiesDamageMultiKey = "EnemiesDamageMulti";
inline constexpr std::string_view EnemiesHealthMultiKey = "EnemiesHealthMulti";
inline constexpr std::string_view OwlEnabledKey = "OwlEnabled";
inline constexpr std::string_view PotionTimeKey = "PotionTime";
inline constexpr std::string_view ChallengeBarEnableStatusKey = "ChallengeBarEnableStatus";
inline constexpr std::string_view SelectStartCharacterStatusKey = "SelectStartCharacterStatus";
inline constexpr std::string_view FacultySelectionStandStatusKey = "FacultySelectionStandStatus";
inline constexpr std::string_view TileOpenerCostMultiplier = "TileOpenerCostMultiplier";

} // namespace game::RemoteConfigKeyConstants
