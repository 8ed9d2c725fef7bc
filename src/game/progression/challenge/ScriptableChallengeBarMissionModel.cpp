/*
 * Binds the field names of a mission asset to the model's members and checks that their values are
 * in range.
 */
#include "game/progression/challenge/ScriptableChallengeBarMissionModel.h"

namespace game {

REGISTER_ASSET(ScriptableChallengeBarMissionModel);

void ScriptableChallengeBarMissionModel::Describe(Fields& fields) {
    fields.Required("sequenceNumber", sequenceNumber);
    fields.Required("progressGoal", progressGoal);
    // When left out, the type stays at its default, CollectResources, the first enumerator.
    fields.Optional("challengeBarMissionType", challengeBarMissionType);
    fields.Required("challengeBarRewardType", challengeBarRewardType);
    fields.Required("rewardCount", rewardCount);
    fields.Check(sequenceNumber >= 1, "sequenceNumber counts from 1");
    fields.Check(progressGoal > 0, "progressGoal must be above 0");
    fields.Check(rewardCount >= 0, "rewardCount cannot be below 0");
}

} // namespace game
