/*
 * Covers the timed boost that doubles ordinary drops: how an advertisement or a dropped potion
 * starts it, and when it ends. Time is moved in two ways, by a reboot after some time away and by
 * setting the clock under the running game. After each of them the game runs on a little before
 * the boost is asked about, so that the countdown can take in the change.
 */
#include "engine/canvas/Text.h"
#include "game/ads/AdsTest.h"
#include "game/player/enemies/BaseEnemy.h"
#include "game/world/potion/LuckyPotionController.h"
#include "game/world/potion/TimerUI.h"
#include "game/world/resources/IGameResourceDropService.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using enum GameResourceType;
using testing::Contains;
using testing::Not;
using testing::StartsWith;

class LuckyBoost : public AdsTest {
protected:
    static bool IsRunning() { return LuckyPotionController::IsBoostRunning(); }
    void Buy() {
        Do("tap LuckyPotion");
        WatchAd();
    }
};

TEST_F(LuckyBoost, AWatchedAdvertisementDoublesOrdinaryDrops) {
    Boot("[]");
    RunFor(1);
    Do("tap LuckyPotion");
    Do("tap CloseAd");
    EXPECT_FALSE(IsRunning());
    RunFor(0.5);
    Buy();
    EXPECT_TRUE(WrittenSave().GameData.DropBoost.Value());
    EXPECT_FALSE(IsSilenced());

    auto& drops = Get<IGameResourceDropService>();
    drops.SpawnItemsInPlayer({Book, 3}, {});
    drops.SpawnItemsInPlayer({Key, 1}, {});
    drops.SpawnItemsInPlayer({Bean, 4, true}, {});
    RunFor(0.3);
    // The doubling shows as a second "+3" and not as one "+6". The key and the beans, whose third
    // field marks them as an advertisement's drop, keep their plain amounts.
    EXPECT_THAT(Texts(), Contains("+3").Times(2));
    RunFor(4);
    EXPECT_EQ(Total(Book), 6);
    EXPECT_EQ(Total(Key), 1);
    EXPECT_EQ(Total(Bean), 4);
}

TEST_F(LuckyBoost, RunsByTheWallClockWhetherTheGameIsOpenOrNot) {
    Boot("[]");
    RunFor(1);
    Buy();
    RebootAfter(100s);
    RunFor(0.5);
    EXPECT_TRUE(IsRunning());
    // Of 300 s, 100 passed while away and a little more since, so just under 03:20 is left.
    EXPECT_THAT(Texts(), Contains(StartsWith("03:1")));
    EXPECT_THAT(Texts(), Not(Contains("x2")));

    // The boost has to end by itself, even with the display that shows its countdown switched off.
    // The display comes back before the next purchase, which taps a button.
    Find("HudRoot").SetActive(false);
    clock->SetLocalNow(clock->LocalNow() + 200s);
    RunFor(1.1);
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(WrittenSave().GameData.DropBoost.Value());
    Find("HudRoot").SetActive(true);

    Buy();
    EXPECT_TRUE(IsRunning());
    RebootAfter(300s);
    RunFor(1);
    EXPECT_FALSE(IsRunning());
    Buy();
    // One for each Buy in this test, so the count has come through both reboots.
    EXPECT_EQ(Save().AnalyticsData.TotalRewardAdWatched.Value(), 3);
}

TEST_F(LuckyBoost, AClockSetBackNeitherEndsNorStretchesTheBoost) {
    Boot("[]");
    RunFor(1);
    Buy();
    // Set back at rest: the time away counts as none, and the five minutes run from the start after it.
    RebootAfter(-24h * 365 * 20);
    RunFor(1);
    EXPECT_TRUE(IsRunning());
    EXPECT_THAT(Texts(), Contains(StartsWith("04:5")));
    // Set back while it runs: it goes on with what it had left.
    clock->SetLocalNow(clock->LocalNow() - 1h);
    RunFor(2.1);
    EXPECT_THAT(Texts(), Contains(StartsWith("04:5")));
    clock->SetLocalNow(clock->LocalNow() + 300s);
    RunFor(1.1);
    EXPECT_FALSE(IsRunning());
    // The end must be in the save as well, or the boost would come back with the next start.
    RebootAfter(0s);
    RunFor(1);
    EXPECT_FALSE(IsRunning());
}

TEST_F(LuckyBoost, TheCountdownShowsMinutesAndSecondsButNoHours) {
    Boot("[]");
    TimerUI& timer = *Scene::FindFirst<TimerUI>();
    // Whole hours fall away, so 65 minutes show as 05:00, and fractions of a second are dropped,
    // so 61.5 s show as 01:01.
    for (const auto& [left, text] : {std::pair<std::chrono::milliseconds, const char*>{65min, "05:00"},
                                     {59min + 59s, "59:59"},
                                     {61500ms, "01:01"},
                                     {0ms, "00:00"}}) {
        timer.SetTimeUI(left);
        EXPECT_EQ(Find<Text>("TimeLeft").GetText(), text);
    }
}

TEST_F(LuckyBoost, ADroppedPotionStartsItAndNoOtherDropsForTenMinutes) {
    Boot(R"(
- {name: Floor, layer: Ground, BoxCollider: {center: [0, -0.5, 0], size: [30, 1, 30]}}
- {name: Carrier, template: SkeletonEnemy, active: false, position: [4, 0, 0]})");
    LuckyPotionController& potion = *LuckyPotionController::Instance();
    // The carrier is inactive and takes no part in a fight. The boost does not start at once but
    // between 1.4 and 2.4 s after the drop.
    potion.TryDropPotion(Find<BaseEnemy>("Carrier"));
    RunFor(1.4);
    EXPECT_FALSE(IsRunning());
    RunFor(1);
    EXPECT_TRUE(IsRunning());
    EXPECT_THAT(Texts(), Contains("LUCKY POTION"));

    // Ends the five minutes of the boost with only half of the ten minutes gone, so the next drop
    // is still refused.
    clock->SetLocalNow(clock->LocalNow() + 300s);
    RunFor(1.1);
    potion.TryDropPotion(Find<BaseEnemy>("Carrier"));
    RunFor(2);
    EXPECT_FALSE(IsRunning());
}

} // namespace
} // namespace game
