#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Template.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/progression/challenge/ScriptableChallengeBarMissionModel.h"
#include "game/world/resources/GameResourceType.h"

namespace game::ChallengeBarHelpers {

inline constexpr int ChallengeBarActiveDurationInSeconds = 14400;
inline constexpr int ChallengeBarReloadDurationInSeconds = 14400;
/// How long the bar's pop-ups and views take to fade in or out.
inline constexpr float FadeDuration = 0.75f;

/// Fades a pop-up or view to `alpha` evenly in `FadeDuration`, also while the game is paused, in place of any fade of
/// the group that is under way.
Tween FadeTo(CanvasGroup& group, float alpha);

/// The points that one collected unit of a resource earns; kinds without an entry earn none.
int ResourceTypeToExp(GameResourceType type);

/// "+25%" for a perk, "x999" or "x1.5K" for a count.
std::string GetCountFormatByRewardType(ChallengeBarRewardType type, int count);

/// The whole seconds since the saved time stamp, 0 when it lies ahead; nothing when the stamp cannot be read.
std::optional<int> OfflineSeconds(ISaveLoadService& saveLoadService);

/// The reward kind that a view template is for, read from the `field` of its root's `component`, without making a copy.
std::optional<ChallengeBarRewardType> RewardTypeOf(const Template& view, std::string_view component,
                                                   std::string_view field);
/// The first of the templates that is for this kind of reward.
const Template* FindByRewardType(const std::vector<Template>& views, std::string_view component, std::string_view field,
                                 ChallengeBarRewardType type);

} // namespace game::ChallengeBarHelpers
