/*
 * Runs the win, lose and revive screens against the clock, first as single templates and then in
 * the scene that opens them from buttons. Most checks come in pairs just before and just after a
 * moment, so the durations of counters and delayed buttons are part of what is tested. The tests
 * grant a reward by calling the screen's handler themselves. Where a screen is closed or rewarded
 * early, time then runs past the next due event to show that it no longer happens.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/ui/screens/LoseUI.h"
#include "game/ui/screens/WinUI.h"
#include "support/PlayTest.h"

namespace game {
namespace {

class EndScreens : public PlayTest {
protected:
    std::string TextOf(std::string_view path) const { return Find<Text>(path).GetText(); }
    bool Shows(std::string_view path) const { return Find(path).IsLive(); }
};

TEST_F(EndScreens, AWinOffersTheRewardFirstAndAWayPastItAfterFourSeconds) {
    Boot("[{name: Win, template: WinScreen}]");
    auto& screen = Find<GetX3RewardWinUI>("Win");
    EXPECT_FALSE(Shows("Win/Body"));

    screen.Show();
    // The score is still 0 at 0.9 seconds and has reached 100 by 2.4. The way past the reward is
    // hidden at 3.9 and there at 4.1, on either side of the four seconds.
    RunFor(0.9);
    EXPECT_EQ(TextOf("Win/Score/Value"), "0");
    RunFor(1.5);
    EXPECT_EQ(TextOf("Win/Score/Value"), "100");
    EXPECT_TRUE(Shows("Win/Reward"));
    EXPECT_FALSE(Shows("Win/Continue"));
    EXPECT_FALSE(Shows("Win/NoThanks"));
    RunFor(1.5);
    EXPECT_FALSE(Shows("Win/NoThanks"));
    RunFor(0.2);
    EXPECT_TRUE(Shows("Win/NoThanks"));

    Tap("Win/NoThanks");
    RunFor(1);
    EXPECT_FALSE(Shows("Win/Body"));
}

TEST_F(EndScreens, TheRaysTurnSteadilyWhileTheScreenShowsAndStopWhenItHides) {
    Boot("[{name: Win, template: WinScreen}]");
    auto& screen = Find<GetX3RewardWinUI>("Win");
    const Node& rays = Find("Win/Rays");
    // The size of the rotation in degrees, without its axis. Two readings can be subtracted as
    // long as the rays have not passed a full turn; at 60 degrees in 2.5 seconds, or 24 a second,
    // that takes 15 seconds.
    const auto turned = [&rays] { return glm::degrees(glm::angle(rays.LocalRotation())); };
    screen.Show();
    RunFor(1);
    const float start = turned();
    RunFor(2.5);
    EXPECT_NEAR(turned() - start, 60, 1);

    screen.HideInstant();
    const float stopped = turned();
    RunFor(2);
    // Compared exactly: not even one frame of turning may follow the hide.
    EXPECT_EQ(turned(), stopped);
}

TEST_F(EndScreens, AGrantedRewardTriplesTheScoreAndShowsContinueForGood) {
    Boot("[{name: Win, template: WinScreen}]");
    auto& screen = Find<GetX3RewardWinUI>("Win");
    screen.Show();
    RunFor(2);
    Tap("Win/Reward");
    screen.OnRewardedAdShown();
    // This makes 7 seconds since Show, well past the 4 at which NoThanks would appear, so the
    // grant must also cancel that delayed button.
    RunFor(5);
    EXPECT_EQ(TextOf("Win/Score/Value"), "200");
    EXPECT_TRUE(Shows("Win/Continue"));
    EXPECT_FALSE(Shows("Win/Reward"));
    EXPECT_FALSE(Shows("Win/NoThanks"));

    Tap("Win/Continue");
    RunFor(1);
    EXPECT_FALSE(Shows("Win/Body"));
}

TEST_F(EndScreens, TheReviveTimerCountsDownInSecondStepsAndNoThanksStopsIt) {
    Boot("[{name: Revive, template: ReviveScreen}]");
    Find<ReviveLoseUI>("Revive").Show();
    const auto& bar = Find<Image>("Revive/Ring");
    // The countdown starts about half a second after Show. At 1.0 second, 0.5 of 10 has passed and
    // the ring is at 0.95 while the number still reads 10; at 1.55 the first step is over and it
    // reads 9. The ring moves within a step, the number only at its end.
    RunFor(0.25);
    EXPECT_EQ(TextOf("Revive/Seconds"), "10");
    EXPECT_EQ(bar.FillAmount(), 1);
    RunFor(0.75); // halfway through the first step
    EXPECT_NEAR(bar.FillAmount(), 0.95f, 0.02f);
    EXPECT_EQ(TextOf("Revive/Seconds"), "10");
    RunFor(0.55);
    EXPECT_EQ(TextOf("Revive/Seconds"), "9");
    RunFor(3);
    EXPECT_EQ(TextOf("Revive/Seconds"), "6");
    EXPECT_NEAR(bar.FillAmount(), 0.6f, 0.02f);

    Tap("Revive/NoThanks");
    RunFor(2);
    EXPECT_EQ(TextOf("Revive/Seconds"), "6");
    EXPECT_FALSE(Shows("Revive/Body"));
}

TEST_F(EndScreens, TheReviveTimerRunsOutAtZeroAndAGrantedRevivalShowsTheRestart) {
    Boot("[{name: Revive, template: ReviveScreen}]");
    auto& screen = Find<ReviveLoseUI>("Revive");
    screen.Show();
    // Half a second of lead and ten steps end at about 10.5. The screen stays open at zero instead
    // of closing itself.
    RunFor(12);
    EXPECT_EQ(TextOf("Revive/Seconds"), "0");
    EXPECT_EQ(Find<Image>("Revive/Ring").FillAmount(), 0);
    EXPECT_TRUE(Shows("Revive/Body"));

    // Showing it again starts from 10, so 1.6 seconds later it reads 9. The grant freezes it there
    // through the next five seconds.
    screen.Show();
    RunFor(1.6);
    screen.OnRewardedAdShown();
    RunFor(5);
    EXPECT_EQ(TextOf("Revive/Seconds"), "9");
    EXPECT_TRUE(Shows("Revive/Restart"));
    EXPECT_FALSE(Shows("Revive/ReviveButton"));
    EXPECT_FALSE(Shows("Revive/NoThanks"));
}

TEST_F(EndScreens, EachOpensFromItsButtonInTheirSceneAndClosesByTouch) {
    Boot("[]");
    Do("scene EndScreens");
    Do("tap OpenLose");
    RunFor(1.5);
    EXPECT_TRUE(Shows("LoseScreen/Body"));
    // A screen covers everything under it, the settings gear too.
    EXPECT_NE(MakeDriver().Execute("tap FoldGear")["error"].Text(), "");
    Do("tap Restart");
    RunFor(1);
    EXPECT_FALSE(Shows("LoseScreen/Body"));

    Do("tap OpenWin");
    RunFor(5);
    Do("tap NoThanks");
    RunFor(1);
    EXPECT_FALSE(Shows("WinScreen/Body"));

    Do("tap OpenRevive");
    RunFor(2);
    EXPECT_TRUE(Shows("ReviveScreen/Body"));
    EXPECT_EQ(TextOf("ReviveScreen/Seconds"), "9");
    EXPECT_FALSE(Shows("ReviveScreen/NoThanks"));
    // Now 4.3 seconds after opening, when NoThanks has appeared and three steps have passed. Left
    // running, the timer would reach 6 during the next second, so the final 7 shows that the tap
    // stopped it.
    RunFor(2.3);
    Do("tap NoThanks");
    RunFor(1);
    EXPECT_FALSE(Shows("ReviveScreen/Body"));
    EXPECT_EQ(TextOf("ReviveScreen/Seconds"), "7");
}

TEST_F(EndScreens, TheKitInTheirSceneCountsCoinsMovesAlongTheLevelsAndScoresAWinWithStars) {
    Boot("[]");
    Do("scene EndScreens");
    Do("tap GiveCoins");
    RunFor(0.5);
    EXPECT_EQ(TextOf("CoinCounter/Count"), "0");
    RunFor(2.5);
    EXPECT_EQ(TextOf("CoinCounter/Count"), "10");
    Do("tap GiveCoins");
    RunFor(3);
    EXPECT_EQ(TextOf("CoinCounter/Count"), "20");

    // Writes the row of levels as one string: `v` for done, `*` for the current one and `-` for
    // the rest, so "vv*--" means the third level is current.
    const auto marks = [this] {
        std::string shown;
        for (const char* name : {"Level1", "Level2", "Level3", "Level4", "Level5"}) {
            const auto sprite = Find<Image>(std::string(name) + "/Icon").GetSprite();
            shown += sprite == Asset<Sprite>::Load("LevelDoneMark")  ? 'v'
                     : sprite == Asset<Sprite>::Load("LevelNowMark") ? '*'
                                                                     : '-';
        }
        return shown;
    };
    EXPECT_EQ(marks(), "vv*--");
    Do("tap NextLevel");
    EXPECT_EQ(marks(), "vvv*-");

    Do("tap OpenStars");
    RunFor(5);
    EXPECT_EQ(TextOf("StarWinScreen/Total/Value"), "150");
    // The middle star is filled and the right one is an empty slot, so this win falls short of
    // full stars.
    EXPECT_EQ(Find<Image>("StarWinScreen/Stars/Middle").GetSprite(), Asset<Sprite>::Load("StarIcon"));
    EXPECT_EQ(Find<Image>("StarWinScreen/Stars/Right").GetSprite(), Asset<Sprite>::Load("StarSlotIcon"));
}

} // namespace
} // namespace game
