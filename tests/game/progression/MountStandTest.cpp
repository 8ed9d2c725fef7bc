/*
 * Takes a broom stand from plain scenery through its offer to a timed mount, paid for by ticket or
 * by watched advertisement. The fixture boots beside the stand, OpenPopUp brings up the offer, and
 * the alpha of the timer tells whether the broom is in use.
 */
#include "engine/canvas/CanvasGroup.h"
#include "game/ads/AdsTest.h"
#include "game/progression/mounts/MountStandBroomBehaviour.h"

namespace game {
namespace {

using testing::Contains;
using testing::Not;

class MountStand : public AdsTest {
protected:
    void BootAtTheStand() {
        Boot(R"(
- {name: Floor, layer: Ground, BoxCollider: {center: [0, -0.5, 0], size: [30, 1, 30]}}
- {template: BroomStand, position: [0, 0, 4]}
)");
        PutPlayerAt({0, 0, 2.4f});
        RunFor(1);
    }
    void OpenPopUp() {
        // Called on the behaviour itself, so the tests do not depend on what opens the offer in
        // play.
        Find<MountStandBroomBehaviour>("BroomStand").OpenOffer();
        Find<MountStandBroomBehaviour>("BroomStand").StartAnimations();
        RunFor(5);
        Do("tap OpenBroom");
        RunFor(0.6);
    }
    float TimerAlpha() const { return Find<CanvasGroup>("MountTimer").Alpha(); }
};

TEST_F(MountStand, IsSceneryUntilItsOfferIsOpenedAndThenTakesOneTicket) {
    preparedRewards.RewardTickets.SetValue(2);
    BootAtTheStand();
    EXPECT_THAT(Texts(), Not(Contains("Broom")));
    EXPECT_EQ(TimerAlpha(), 0);

    OpenPopUp();
    const Vec2 take = Find("BroomByTicket").Position();
    Tap(take);
    // The same spot again at once: a second spend would leave 0 of the 2 tickets.
    Tap(take);
    RunFor(0.7);
    EXPECT_EQ(Get<ISaveLoadService>().RewardData().RewardTickets.Value(), 1);
    EXPECT_EQ(Scene::Find("BroomStand"), nullptr);
    EXPECT_THAT(Texts(), Contains("3m 00s"));
    EXPECT_THAT(Texts(), Not(Contains("Broom")));
    // 800 steps of 0.25 s are 200 s, past the 180 s that the timer started from.
    Step(800, 0.25);
    EXPECT_EQ(TimerAlpha(), 0);
}

TEST_F(MountStand, WithoutATicketOnlyAWatchedAdvertisementGivesTheBroom) {
    ManualMediation& mediation = UseManualMediation();
    BootAtTheStand();
    OpenPopUp();
    EXPECT_FALSE(Find("BroomByTicket").IsLive());
    Do("tap BroomByAd");
    mediation.Close();
    RunFor(2);
    EXPECT_EQ(TimerAlpha(), 0);
    // The refused try must leave the pop-up usable for another one.
    Do("tap BroomByAd");
    mediation.WatchToTheEnd();
    RunFor(2);
    EXPECT_EQ(TimerAlpha(), 1);
    EXPECT_THAT(mediation.shown, testing::Each("RV_MountStand"));
}

} // namespace
} // namespace game
