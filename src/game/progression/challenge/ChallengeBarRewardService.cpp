/*
 * Pays a mission's reward into the save data, either as tickets or as a share added to a perk. A
 * perk is booked twice, in the player's perk sum and in the temporaryAbility ledger of what is
 * lent. RemoveTemporaryPerks later subtracts the ledger from the sum and empties it, so the two
 * must always change together.
 */
#include "game/progression/challenge/ChallengeBarRewardService.h"

namespace game {

namespace {

constexpr float Percent = 100;

} // namespace

void ChallengeBarRewardService::GiveReward(const ScriptableChallengeBarMissionModel& mission) {
    const int count = mission.RewardCount();
    switch (mission.ChallengeBarRewardType()) {
        case ChallengeBarRewardType::TemporaryPerkAttackSpeed:
            return AddTemporaryPerk(LevelUpPerks::AttackSpeed, count);
        case ChallengeBarRewardType::TemporaryPerkDamage: return AddTemporaryPerk(LevelUpPerks::Damage, count);
        case ChallengeBarRewardType::TemporaryPerkMoveSpeed:
            return AddTemporaryPerk(LevelUpPerks::MovementSpeed, count);
        case ChallengeBarRewardType::RewardTickets: return AddRewardTickets(count);
        case ChallengeBarRewardType::SoftGold: return AddSoftGold(count);
    }
}

void ChallengeBarRewardService::RemoveTemporaryPerks() {
    SaveLoadData& data = _saveLoadService->Data();
    StoredDictionary<LevelUpPerks, float>& lent = data.ChallengeBarData.temporaryAbility;
    // The index is cast straight to the enum, which relies on its values running from 0 without
    // gaps.
    for (std::size_t index = 0; index < EnumNames<LevelUpPerks>().size(); ++index) {
        const auto perk = static_cast<LevelUpPerks>(index);
        const float* amount = lent.TryGetValue(perk);
        if (!amount) continue;
        data.PlayerData.AddToPerkSum(perk, -*amount);
        // With the entry gone, a second call finds nothing to subtract.
        lent.Remove(perk);
    }
}

void ChallengeBarRewardService::AddRewardTickets(int count) {
    StoredValue<int>& tickets = _saveLoadService->RewardData().RewardTickets;
    tickets.SetValue(tickets.Value() + count);
}

void ChallengeBarRewardService::AddTemporaryPerk(LevelUpPerks perk, int percent) {
    SaveLoadData& data = _saveLoadService->Data();
    // A count of 15 becomes 0.15.
    const float amount = static_cast<float>(percent) / Percent;
    data.PlayerData.AddToPerkSum(perk, amount);
    StoredDictionary<LevelUpPerks, float>& lent = data.ChallengeBarData.temporaryAbility;
    const float* before = lent.TryGetValue(perk);
    // Adds to what is already lent: rewards of 15 and 10 for one perk are taken back together as
    // 0.25.
    lent.SetValue(perk, (before ? *before : 0) + amount);
}

void ChallengeBarRewardService::AddSoftGold(int) {}

} // namespace game
