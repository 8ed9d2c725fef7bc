/*
 * Plays a level with one reward pedestal and checks what a ticket or a watched advertisement pays,
 * how often, and what the save holds after a restart. Tests prepare the save and the remote values
 * before the boot, walk the player up to the stand and tap its button. The written save is
 * compared as well as the running game, because a reward must survive quitting at an awkward
 * moment.
 */
#include "engine/canvas/Image.h"
#include "game/ads/AdsTest.h"
#include "game/ads/pedestals/AdResourcePedestalBehaviour.h"

namespace game {
namespace {

using enum GameResourceType;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The floor is 1 high and centred at -0.5, so its top lies at height 0, where the player is put.
constexpr auto Stands = R"(
- {name: Floor, layer: Ground, BoxCollider: {center: [0, -0.5, 0], size: [30, 1, 30]}}
- {name: Books, template: RewardPedestal, position: [0, 0, 4], with: {id: 7, kind: Book, model: BookItem, count: 10}}
)";

class Pedestal : public AdsTest {
protected:
    // Stops 1.6 short of the stand at z = 4 and waits for the button to appear.
    void StepUp() {
        PutPlayerAt({0, 0, 2.4f});
        RunFor(0.5);
    }
    bool IsOffered() const { return Find<AdResourcePedestalBehaviour>("Books").IsOffered(); }
    static int Tickets() { return Get<ISaveLoadService>().RewardData().RewardTickets.Value(); }
};

TEST_F(Pedestal, ATicketBuysTheShownCountOnceAndForGood) {
    SetRemote("RewardMultipier: 3");
    preparedRewards.RewardTickets.SetValue(1);
    Boot(Stands);
    // The count of 10 times the multiplier of 3.
    EXPECT_THAT(Texts(), Contains("30"));
    StepUp();
    const Asset<Sprite> ticket = Find<Image>("TakeStack/Price").GetSprite();
    Do("tap TakeStack");
    // No time has run since the tap: the pedestal is saved as used before the books have been
    // gathered.
    EXPECT_TRUE(WrittenSave().LevelsData.GetValue(LevelType::Test).UsedRewardResourceId.Contains(7));
    EXPECT_FALSE(Find<Image>("TakeStack/Price").GetSprite() == ticket);

    ASSERT_TRUE(RunUntil([] { return !Player().IsGathering(); }));
    Step(2);
    EXPECT_EQ(WrittenSave().ResourcesData.Resources.Item(0).Amount, 30);

    RebootAfter(std::chrono::hours(1));
    StepUp();
    // Still used up after an hour away.
    EXPECT_FALSE(IsOffered());
    EXPECT_THAT(Texts(), Not(Contains("Take")));
    EXPECT_EQ(Total(Book), 30);
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(Save().AnalyticsData.TotalRewardAdWatched.Value(), 0);
}

TEST_F(Pedestal, OnlyAWatchedAdvertisementPaysAndQuittingInMidFlightLosesNothing) {
    // A multiplier of 0 counts as 1: the placement says Book_10 and 10 books are paid.
    SetRemote("RewardMultipier: 0");
    ManualMediation& mediation = UseManualMediation();
    Boot(Stands);
    StepUp();
    mediation.hasFill = false;
    Do("tap TakeStack");
    EXPECT_THAT(Texts(), Contains("No ADS Available"));
    mediation.hasFill = true;
    Do("tap TakeStack");
    mediation.Close();
    EXPECT_TRUE(IsOffered());

    Do("tap TakeStack");
    // The ticket arrives while the advertisement is up. The next tap must not spend it or show
    // another, so one ticket is left at the end.
    Get<ISaveLoadService>().RewardData().RewardTickets.SetValue(1);
    Do("tap TakeStack");
    mediation.WatchToTheEnd();
    EXPECT_THAT(mediation.shown, ElementsAre("Book_10", "Book_10"));

    // Quits straight after the reward, with the books still on their way.
    Reboot();
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(Total(Book), 10);
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(Save().AnalyticsData.TotalRewardAdWatched.Value(), 1);
}

TEST_F(Pedestal, TheButtonComesBackForAPlayerWhoReturnsWhileItFades) {
    Boot(Stands);
    StepUp();
    // No RunFor stands between leaving and returning, so the button is caught on its way out.
    PutPlayerAt({0, 0, 0});
    StepUp();
    EXPECT_THAT(Texts(), Contains("Take"));
    PutPlayerAt({0, 0, 0});
    RunFor(0.4);
    EXPECT_THAT(Texts(), Not(Contains("Take")));
}

TEST_F(Pedestal, TheBadgeFollowsThePerkRoundedUp) {
    preparedSave.PlayerData.AddToPerkSum(LevelUpPerks::ExtraRVDrop, 0.25f);
    Boot(Stands);
    // 10 books times 0.25 is 2.5, shown as 3. Once the perk's sum reaches 0.5 the badge must
    // change to 5 without a reboot.
    EXPECT_THAT(Texts(), Contains("+ 3"));
    Save().PlayerData.AddToPerkSum(LevelUpPerks::ExtraRVDrop, 0.25f);
    EXPECT_THAT(Texts(), Contains("+ 5"));
}

} // namespace
} // namespace game
