#include "engine/content/Asset.h"
#include "game/core/content/ContentRules.h"
#include "engine/platform/Files.h"
#include "game/progression/challenge/ChallengeBarHelpers.h"
#include "game/progression/challenge/ChallengeBarRewardService.h"
#include "game/progression/challenge/ChallengeBarStatusService.h"
#include "support/GameTest.h"

namespace game {
namespace {

using enum ChallengeBarStatusType;
using testing::HasSubstr;

TEST(ChallengeBarTexts, CountPointsAndWriteRewards) {
    EXPECT_EQ(ChallengeBarHelpers::ResourceTypeToExp(GameResourceType::Wing), 6);
    EXPECT_EQ(ChallengeBarHelpers::ResourceTypeToExp(GameResourceType::Crystal), 1);
    EXPECT_EQ(ChallengeBarHelpers::ResourceTypeToExp(GameResourceType::Pumpkin), 4);
    EXPECT_EQ(ChallengeBarHelpers::ResourceTypeToExp(GameResourceType::SoftGold), 0);
    EXPECT_EQ(ChallengeBarHelpers::ResourceTypeToExp(GameResourceType::Key), 0);

    struct Case {
        ChallengeBarRewardType type;
        int count;
        std::string text;
    };
    for (const auto& [type, count, text] : {
             Case{ChallengeBarRewardType::TemporaryPerkAttackSpeed, 25, "+25%"},
             Case{ChallengeBarRewardType::TemporaryPerkMoveSpeed, 1500, "+1500%"},
             Case{ChallengeBarRewardType::RewardTickets, 999, "x999"},
             Case{ChallengeBarRewardType::SoftGold, 1500, "x1.5K"},
             Case{ChallengeBarRewardType::RewardTickets, 2000000, "x2M"},
         })
        EXPECT_EQ(ChallengeBarHelpers::GetCountFormatByRewardType(type, count), text) << count;
}

class ChallengeBar : public GameTest {
protected:
    void SwitchRemotely(bool enabled) {
        ASSERT_FALSE(ReplaceFile(dataFolder.Path() / "settings.yaml",
                                 fmt::format("remote: {{ChallengeBarEnableStatus: {}}}", enabled)));
    }
    static ScriptableChallengeBarMissionModel Mission(ChallengeBarRewardType type, int count) {
        return {.sequenceNumber = 1, .progressGoal = 10, .challengeBarRewardType = type, .rewardCount = count};
    }
};

TEST_F(ChallengeBar, StatusFollowsTheRemoteSwitchButKeepsARunningBar) {
    struct Case {
        bool enabled;
        ChallengeBarStatusType saved;
        ChallengeBarStatusType settled;
    };
    const std::vector<Case> cases{
        {true, Unavailable, Locked}, {true, Locked, Locked},           {true, Active, Active},
        {true, Restarted, Restarted}, {false, Active, Unavailable}, {false, Restarted, Unavailable},
    };
    Boot();
    for (const bool enabled : {true, false}) {
        SwitchRemotely(enabled);
        Reboot();
        for (const auto& [on, saved, settled] : cases) {
            if (on != enabled) continue;
            Save().ChallengeBarData.statusType.SetValue(saved);
            ChallengeBarStatusService status(Get<ISaveLoadService>());
            status.Init();
            EXPECT_EQ(status.ChallengeBarStatusType(), settled) << enabled << " " << EnumName(saved);
            EXPECT_EQ(Save().ChallengeBarData.statusType.Value(), settled);
        }
    }
    EXPECT_GE(CountLogged("[ChallengeBarStatusService]</color> remoteConfigStatus"), 6);
}

TEST_F(ChallengeBar, LentPerksAreTakenBackExactlyAndTicketsKept) {
    Boot();
    ChallengeBarRewardService rewards(Get<ISaveLoadService>());
    PlayerData& player = Save().PlayerData;
    player.AddToPerkSum(LevelUpPerks::Damage, 1);
    rewards.GiveReward(Mission(ChallengeBarRewardType::TemporaryPerkDamage, 25));
    rewards.GiveReward(Mission(ChallengeBarRewardType::TemporaryPerkDamage, 10));
    rewards.GiveReward(Mission(ChallengeBarRewardType::TemporaryPerkAttackSpeed, 20));
    rewards.GiveReward(Mission(ChallengeBarRewardType::RewardTickets, 3));
    rewards.GiveReward(Mission(ChallengeBarRewardType::SoftGold, 500));
    EXPECT_FLOAT_EQ(player.PerkSum(LevelUpPerks::Damage), 1.35f);
    EXPECT_FLOAT_EQ(player.PerkSum(LevelUpPerks::AttackSpeed), 0.2f);
    player.AddToPerkSum(LevelUpPerks::Damage, 2); // a level-up choice meanwhile

    Reboot();
    ChallengeBarRewardService(Get<ISaveLoadService>()).RemoveTemporaryPerks();
    EXPECT_FLOAT_EQ(Save().PlayerData.PerkSum(LevelUpPerks::Damage), 3);
    EXPECT_FLOAT_EQ(Save().PlayerData.PerkSum(LevelUpPerks::AttackSpeed), 0);
    EXPECT_EQ(Save().ChallengeBarData.temporaryAbility.Count(), 0);
    EXPECT_EQ(Get<ISaveLoadService>().RewardData().RewardTickets.Value(), 3);
}

TEST_F(ChallengeBar, MisnumberedMissionsAreContentFaultsWithTheirPlace) {
    Boot();
    std::vector<std::string> faults;
    const auto keep = [&](const ContentError& fault) { faults.emplace_back(fault.what()); };
    ContentRules::CheckShared(keep);
    EXPECT_THAT(faults, testing::IsEmpty());

    Define("challenges", R"(
ChallengeMissionTwin: {sequenceNumber: 2, progressGoal: 10, challengeBarRewardType: SoftGold, rewardCount: 1}
ChallengeMissionLate: {sequenceNumber: 9, progressGoal: 10, challengeBarRewardType: SoftGold, rewardCount: 1}
ChallengeMissionBroken: {sequenceNumber: 6, progressGoal: 0, challengeBarRewardType: SoftGold, rewardCount: 1}
)");
    ContentRules::CheckShared(keep);
    EXPECT_THAT(faults, testing::UnorderedElementsAre(HasSubstr("test.yaml:2: ChallengeMissionTwin has the sequenceNumber 2"),
                                                      HasSubstr("test.yaml:3: the missions skip from 5 to 9")));
    EXPECT_THROW(
        {
            try {
                Asset<ScriptableChallengeBarMissionModel>::Load("ChallengeMissionBroken");
            } catch (const ContentError& error) {
                EXPECT_THAT(error.what(), HasSubstr("test.yaml:4: ChallengeMissionBroken: progressGoal must be above 0"));
                throw;
            }
        },
        ContentError);
}

} // namespace
} // namespace game
