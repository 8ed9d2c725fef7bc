/*
 * Puts one widget at a time on a bare canvas, calls its methods and reads back texts, sprites,
 * transparency and scale. The tables of cases run on one and the same widget, so a case starts
 * from the state the one before it left, and their order matters. Tests of animations move time on
 * with `Step` and `RunFor` and look at chosen moments, some in the middle of a change and some
 * after it should have ended.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/ui/screens/CoinsAnimator.h"
#include "game/ui/screens/CoinsPulseUI.h"
#include "game/ui/screens/LevelInProgressBarUI.h"
#include "game/ui/screens/StarsUI.h"
#include "game/ui/screens/UILevelScoreBonus.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// The kit's widgets from their own templates, on a screen of their own.
class ScreensKit : public EngineTest {
protected:
    // `children` is pasted into the scene text as it is, so it must be a complete list with its
    // brackets. One frame runs before a test touches the widgets.
    void LoadOnScreen(const std::string& children) {
        Load("[{name: Screen, Canvas: {}, children: " + children + "}]");
        Step();
    }
    std::string TextOf(std::string_view path) const { return Find<Text>(path).GetText(); }
};

TEST_F(ScreensKit, TheTotalIsAlwaysTheScoreTimesTheBonus) {
    LoadOnScreen("[{name: Sheet, template: BonusScoreSheet, with: {bonus: 1.5}}]");
    auto& sheet = Find<UILevelScoreBonus>("Sheet");
    struct Case {
        const char* step;
        void (*change)(UILevelScoreBonus&);
        float score, bonus, total;
    };
    // Each step builds on the last: 100 × 1.5 = 150, 100 × 2 = 200, 100 × 2.5 = 250, 120 × 2.5 =
    // 300. The reset clears the bonus along with the score.
    const Case cases[] = {
        {"score", [](UILevelScoreBonus& s) { s.SetScore(100); }, 100, 1.5f, 150},
        {"bonus", [](UILevelScoreBonus& s) { s.SetBonus(2); }, 100, 2, 200},
        {"more bonus", [](UILevelScoreBonus& s) { s.AddBonus(0.5f); }, 100, 2.5f, 250},
        {"more score", [](UILevelScoreBonus& s) { s.AddScore(20); }, 120, 2.5f, 300},
        {"reset", [](UILevelScoreBonus& s) { s.ResetScore(); }, 0, 0, 0},
    };
    for (const Case& c : cases) {
        c.change(sheet);
        EXPECT_FLOAT_EQ(sheet.Score(), c.score) << c.step;
        EXPECT_FLOAT_EQ(sheet.Bonus(), c.bonus) << c.step;
        EXPECT_FLOAT_EQ(sheet.Total(), c.total) << c.step;
    }
}

TEST_F(ScreensKit, TheScoreThenTheBonusThenTheTotalCountUp) {
    LoadOnScreen("[{name: Sheet, template: BonusScoreSheet, with: {bonus: 1.5}}]");
    auto& sheet = Find<UILevelScoreBonus>("Sheet");
    // A 7 in every line makes sure that the zeros seen during the delay were written by
    // `AnimateScore`.
    sheet.SetTextScore(7);
    sheet.SetTextBonus(7);
    sheet.SetTextTotal(7);
    sheet.AnimateScore(1);
    // Set after the count was asked for, and the count must still end at 100 and the total at 150.
    sheet.SetScore(100);
    const auto shown = [this] {
        return std::array{TextOf("Sheet/Points/Value"), TextOf("Sheet/Bonus/Value"), TextOf("Sheet/Total/Value")};
    };
    // The delay, the score's second, a pause, the bonus's half second, a pause, the total's second.
    struct Moment {
        double until;
        std::array<std::string, 3> texts;
    };
    // The times are counted from the start. At 0.9 the delay still runs, at 2.05 the score has
    // just finished, and at 2.25 the bonus has not begun. The same pair of looks follows the bonus
    // at 2.85 and 3.05, and by 4.2 the total is done.
    const Moment moments[] = {
        {0.9, {"0", "0.0", "0"}},    {2.05, {"100", "0.0", "0"}}, {2.25, {"100", "0.0", "0"}},
        {2.85, {"100", "1.5", "0"}}, {3.05, {"100", "1.5", "0"}}, {4.2, {"100", "1.5", "150"}},
    };
    double now = 0;
    for (const Moment& moment : moments) {
        // `until` is a point in time but `RunFor` takes a length, so only the difference is run:
        // 0.9, then 1.15, then 0.2.
        RunFor(moment.until - now);
        now = moment.until;
        EXPECT_EQ(shown(), moment.texts) << "at " << now << " s";
    }
    // Counting again starts every line from 0, also when the count before is cut short halfway.
    const std::array<std::string, 3> zeros{"0", "0.0", "0"};
    sheet.AnimateScore(1);
    EXPECT_EQ(shown(), zeros);
    // Past the delay and about halfway through the score's second, so the first line shows
    // something above 0.
    RunFor(1.5);
    EXPECT_NE(shown()[0], "0");
    sheet.AnimateScore(1);
    EXPECT_EQ(shown(), zeros);
    // The delay starts over too. If the count that was cut short were still going, it would have
    // written a number by now.
    RunFor(0.9);
    EXPECT_EQ(shown(), zeros);
}

TEST_F(ScreensKit, TheFirstCountOfStarsShineAndTheRestShowTheirSlot) {
    LoadOnScreen("[{name: Stars, template: StarsRow}]");
    const auto star = Asset<Sprite>::Load("StarIcon");
    const auto slot = Asset<Sprite>::Load("StarSlotIcon");
    struct Case {
        int count;
        std::array<bool, 3> shining;
    };
    // Counts outside the row are allowed: 5 lights all three and -1 none. The counts go up and
    // down, so stars must also go out again.
    const Case cases[] = {{2, {true, true, false}}, {0, {false, false, false}},  {3, {true, true, true}},
                          {5, {true, true, true}},  {-1, {false, false, false}}, {1, {true, false, false}}};
    for (const Case& c : cases) {
        Find<StarsUI>("Stars").SetCount(c.count);
        const char* names[] = {"Stars/Left", "Stars/Middle", "Stars/Right"};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Find<Image>(names[i]).GetSprite(), c.shining[i] ? star : slot) << c.count << " " << names[i];
    }
}

TEST_F(ScreensKit, OnlyTheCurrentLevelPulsesAndAStoppedPulseLeavesTheIconAtRest) {
    // The icon rests at 0.8 and not at 1, so going back to its own scale can be told from a reset
    // to 1.
    LoadOnScreen("[{name: Mark, template: LevelMark, overrides: {Icon: {scale: 0.8}}}]");
    auto& mark = Find<LevelInProgressBarUI>("Mark");
    auto& icon = Find<Image>("Mark/Icon");
    const auto scale = [&icon] { return icon.GetNode().LocalScale().x; };

    mark.SetActive();
    EXPECT_EQ(icon.GetSprite(), Asset<Sprite>::Load("LevelNowMark"));
    EXPECT_FLOAT_EQ(icon.Alpha(), 1);
    // The pulse starts at its smallest scale at once, before any frame has run.
    EXPECT_FLOAT_EQ(scale(), 0.9f);
    // Each extreme starts at or beyond the far end of its expected range, so the frames themselves
    // have to bring it to the right value.
    float lowest = 1, highest = 0, smallest = 2, largest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        lowest = std::min(lowest, icon.Alpha());
        highest = std::max(highest, icon.Alpha());
        smallest = std::min(smallest, scale());
        largest = std::max(largest, scale());
    }
    EXPECT_NEAR(lowest, 0.55f, 0.02f);
    EXPECT_NEAR(highest, 1, 0.02f);
    EXPECT_NEAR(smallest, 0.9f, 0.01f);
    EXPECT_NEAR(largest, 1.1f, 0.01f);

    struct Case {
        // A pointer to the method lets both ways of ending the pulse go through the same steps.
        void (LevelInProgressBarUI::*set)();
        const char* sprite;
    };
    for (const Case& c : {Case{&LevelInProgressBarUI::SetCompleted, "LevelDoneMark"},
                          Case{&LevelInProgressBarUI::SetInactive, "LevelAheadMark"}}) {
        mark.SetActive();
        RunFor(0.3);
        (mark.*c.set)();
        // A pulse still running would have moved the transparency and scale away from rest in this
        // time.
        RunFor(0.5);
        EXPECT_EQ(icon.GetSprite(), Asset<Sprite>::Load(c.sprite));
        EXPECT_EQ(icon.Alpha(), 1) << c.sprite;
        EXPECT_FLOAT_EQ(scale(), 0.8f) << c.sprite;
    }
}

// A burst with a delay of 0.5 s and a pool of five coins, aimed at a counter near the top right
// corner. The tests follow it by counting the counter's active children, since that is where the
// flying coins hang.
class FlyingCoins : public ScreensKit {
protected:
    void SetUp() override {
        LoadOnScreen(R"([
            {name: Counter, RectTransform: {anchor: top-right, size: 100, position: [-100, -100]}},
            {name: Coins, template: CoinsBurst, with: {target: Counter}, CoinsAnimator: {delayTime: 0.5},
             PoolGenerator: {pools: [{template: FlyingCoin, count: 5}]}}])");
        Step();
    }
    /// The coins that are out of the pool, and how many of them have left the spawn point.
    std::pair<int, int> CoinsOut() const {
        int out = 0;
        int moved = 0;
        for (Node* coin : Find("Counter").Children()) {
            if (!coin->IsActive()) continue;
            ++out;
            if (glm::distance(coin->Position(), Spawn) > 0.01f) ++moved;
        }
        return {out, moved};
    }

    static constexpr Vec3 Spawn{270, 300, 0};
    // A count and not a flag, so that being told twice would show.
    int completions = 0;
};

TEST_F(FlyingCoins, ThreeCoinsLeaveOneFrameApartAfterTheDelayAndTheEndIsToldOnceAfterTheLast) {
    CoinsAnimator::Instance()->Animate(Spawn, 3, [this] { ++completions; });
    // Just short of the delay of 0.5 s, so no coin may be out yet.
    RunFor(0.45);
    EXPECT_EQ(CoinsOut(), std::make_pair(0, 0));
    ASSERT_TRUE(RunUntil([this] { return CoinsOut().first == 3; }, 0.2));
    // The coins appear together and wait at the spawn point. Then one more sets off with each
    // frame: one after the first, two after the second.
    EXPECT_EQ(CoinsOut().second, 0);
    for (int frame = 1; frame <= 3; ++frame) {
        Step();
        EXPECT_EQ(CoinsOut(), std::make_pair(3, frame)) << "frame " << frame;
    }

    // The first coin has arrived while others are still flying, which is too early to tell the
    // end.
    ASSERT_TRUE(RunUntil([this] { return CoinsOut().first < 3; }, 3));
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(RunUntil([this] { return completions > 0; }, 1));
    EXPECT_EQ(CoinsOut().first, 0);
    // Time for a second call to turn up, if there were one.
    RunFor(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(FlyingCoins, MoreCoinsThanThePoolHoldsFlyWhatThereIsAndStillEnd) {
    CoinsAnimator::Instance()->Animate(Spawn, 8, [this] { ++completions; });
    RunFor(0.6);
    // Eight are asked for and five exist. The shortage is logged once, not once for each of the
    // three missing coins.
    EXPECT_EQ(CoinsOut().first, 5);
    EXPECT_EQ(CountLogged("has no coin left"), 1);
    RunFor(3);
    EXPECT_EQ(CoinsOut().first, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(ScreensKit, TheCounterJumpsOnlyWhenItsCountGrows) {
    LoadOnScreen("[{name: Counter, template: CoinCounter}]");
    auto& pulse = Find<CoinsPulseUI>("Counter");
    const Node& icon = Find("Counter/Icon");
    struct Case {
        int count;
        bool jumps;
    };
    // The count is compared with the last one, not with the highest: 4 after 3 jumps although 5
    // came before. An equal count, 3 after 3 or 4 after 4, does not.
    for (const Case& c : {Case{5, true}, Case{3, false}, Case{3, false}, Case{4, true}, Case{4, false}}) {
        pulse.Coins_OnValueChanged(c.count);
        Step();
        EXPECT_EQ(icon.LocalScale().x > 1.1f, c.jumps) << c.count;
        // The jump must have settled before the next case, or its scale would be taken for a new
        // jump.
        RunFor(0.7);
        EXPECT_FLOAT_EQ(icon.LocalScale().x, 1) << c.count;
    }
}

} // namespace
} // namespace game
