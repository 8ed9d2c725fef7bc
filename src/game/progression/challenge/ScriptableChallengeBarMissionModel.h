#pragma once

#include "game/Prelude.h"

namespace game {

/// What a mission asks for. Points come from collected resources for either kind.
enum class ChallengeBarMissionType { CollectResources, KillEnemies };

/// What finishing a mission gives.
enum class ChallengeBarRewardType {
    TemporaryPerkAttackSpeed,
    TemporaryPerkDamage,
    TemporaryPerkMoveSpeed,
    RewardTickets,
    SoftGold
};

/// One mission of the challenge bar, as the designers set it.
class ScriptableChallengeBarMissionModel {
public:
    static constexpr std::string_view Folder = "challenges";

    void Describe(Fields& fields);

    int SequenceNumber() const { return sequenceNumber; }
    int ProgressGoal() const { return progressGoal; }
    game::ChallengeBarMissionType ChallengeBarMissionType() const { return challengeBarMissionType; }
    game::ChallengeBarRewardType ChallengeBarRewardType() const { return challengeBarRewardType; }
    /// A percentage for a perk reward, a count otherwise.
    int RewardCount() const { return rewardCount; }

    int sequenceNumber = 1;
    int progressGoal = 0;
    game::ChallengeBarMissionType challengeBarMissionType{};
    game::ChallengeBarRewardType challengeBarRewardType{};
    int rewardCount = 0;
};

} // namespace game
