#pragma once

#include "game/core/save/ISaveLoadService.h"
#include "game/progression/challenge/ScriptableChallengeBarMissionModel.h"
#include "game/world/resources/ResourceDropProperty.h"

namespace game {

/// Pays for finished missions. Perks are lent for one active period and kept apart, so that exactly what was lent is
/// taken back, whatever the level-up choices added meanwhile.
class ChallengeBarRewardService {
public:
    ChallengeBarRewardService(ISaveLoadService& saveLoadService, ResourceDropProperty resourceDropPropertySoftGold = {})
        : _saveLoadService(&saveLoadService), _resourceDropPropertySoftGold(resourceDropPropertySoftGold) {}

    void GiveReward(const ScriptableChallengeBarMissionModel& mission);
    void RemoveTemporaryPerks();
    void AddRewardTickets(int count);
    /// Adds `percent` hundredths to the perk's sum.
    void AddTemporaryPerk(LevelUpPerks perk, int percent);
    /// Gold is not paid out yet: the drop that would carry it is kept for when it is.
    void AddSoftGold(int count);

private:
    ISaveLoadService* _saveLoadService;
    ResourceDropProperty _resourceDropPropertySoftGold;
};

} // namespace game
