/*
 * Checks helpers for number and time texts, timestamps, a bounded queue, ids, routines run
 * together and a frozen rotation. The text tests are tables of input and exact output, so their
 * rows spell out the rounding and the limits. The scene-based ones load a few nodes and ask the
 * helpers about them.
 */
#include "game/core/helpers/Extensions.h"
#include "game/core/helpers/FixedSizedQueue.h"
#include "game/core/helpers/IdProperty.h"
#include "game/core/helpers/NumberTexts.h"
#include "game/core/routines/RoutineTemplate.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Helpers = EngineTest;
using Texts = std::vector<std::pair<double, std::string>>;

TEST_F(Helpers, CountsAreShortenedWithASuffix) {
    // 999 keeps a blank where a suffix would stand, but zero does not. 1250 is 1.25 thousand and
    // rounds up to 1.3K, and a number beyond the suffixes is written out in full.
    const Texts metric = {{0, "0"},
                          {999, "999 "},
                          {1000, "1K"},
                          {1250, "1.3K"},
                          {123456, "123.5K"},
                          {1234567, "1.2M"},
                          {1e21, "1000000000000000000000"}};
    for (const auto& [number, text] : metric) EXPECT_EQ(TextFormatExtensions::ToMetricNumeral(number), text);

    // The first format is for whole results and the second for the rest: 2000 gives 2K, but 2001
    // is 2.001 thousand and gives 2.0K. Negative numbers are not shortened. The last row runs past
    // the suffixes, which gives a question mark and the one logged line.
    const Texts large = {{0, "0"},       {999, "999"},     {1500, "1.5K"}, {2000, "2K"},
                         {2001, "2.0K"}, {-5000, "-5000"}, {3e15, "3Q"},   {1.5e63, "1.5?"}};
    for (const auto& [number, text] : large) EXPECT_EQ(LargeNumbersFormater::FormatNumber(number, "0", "0.0"), text);
    EXPECT_EQ(CountLogged("Out of suffixes, add more!"), 1);
}

TEST_F(Helpers, DurationsShowTheirLargestUnits) {
    // Two units are shown and the remainder is cut, not rounded: 59.9 stays at 59 seconds, and
    // 90000 seconds are 25 hours, so 1d 1h. Seconds are padded to two digits, minutes are not, and
    // a negative time shows as zero.
    const Texts seconds = {{-1, "0m 00s"},  {59.9, "0m 59s"}, {125.7, "2m 05s"}, {3600, "1h 0m"},
                           {3725, "1h 2m"}, {90000, "1d 1h"}, {691200, "1w 1d"}};
    for (const auto& [time, text] : seconds) EXPECT_EQ(TimeTextHelper::GetFormattedTimeFromSeconds(time), text);

    // Unlike the metric numerals, a half goes down here: 75 minutes are 1.25 hours and show as
    // 1.2h.
    const Texts minutes = {{59, "59m"}, {60, "1h"}, {75, "1.2h"}, {100, "1.7h"}, {600, "10h"}};
    for (const auto& [time, text] : minutes) EXPECT_EQ(TimeTextHelper::GetFormattedMinutes(ToInt(time)), text);
}

TEST_F(Helpers, TimestampsRoundHalvesToEvenAndReachPast2038) {
    const LocalTime time = CalendarTime{1970, 1, 2, 0, 0, 1}.ToLocalTime().value();
    EXPECT_EQ(Extensions::ConvertFromTimestamp(86401), time);
    // 86401.5 goes up to 86402 and 86402.5 goes down to it, since 86402 is the even neighbour of
    // both.
    EXPECT_EQ(Extensions::ConvertToTimestamp(time + std::chrono::milliseconds(500)), 86402);
    EXPECT_EQ(Extensions::ConvertToTimestamp(time + std::chrono::milliseconds(1500)), 86402);

    const LocalTime late = CalendarTime{2040, 6, 1, 10, 0, 0}.ToLocalTime().value();
    // Larger than 2'147'483'647, the most that a signed 32-bit number holds.
    EXPECT_EQ(Extensions::ConvertToTimestamp(late), 2'222'157'600);
    EXPECT_EQ(Extensions::ConvertFromTimestamp(2'222'157'600), late);
    // A damaged save's number gives a time far off, and no overflow.
    EXPECT_GT(Extensions::ConvertFromTimestamp(INT64_MAX), late);
    EXPECT_LT(Extensions::ConvertFromTimestamp(INT64_MIN), time);
}

TEST_F(Helpers, AFixedSizedQueueKeepsItsNewestItems) {
    FixedSizedQueue<int> queue(3);
    // The fourth item pushes out the 1, and iteration runs from the oldest to the newest.
    for (const int item : {1, 2, 3, 4}) queue.Enqueue(item);
    EXPECT_THAT(std::vector(queue.begin(), queue.end()), testing::ElementsAre(2, 3, 4));
}

TEST_F(Helpers, OnlySetIdsAreTaken) {
    Load(R"(
        - {name: Tile, active: false, IdProperty: {id: 7}}
        - {name: Draft, IdProperty: {}}
    )");
    // An inactive node's id counts too. Id 0 means not set: it is not reported as contained,
    // though its node can still be found by name lookup, whereas 8 belongs to nobody.
    EXPECT_TRUE(IdGenerator::IsContainsId(7));
    EXPECT_FALSE(IdGenerator::IsContainsId(0));
    EXPECT_EQ(IdGenerator::GetNameById(0), "Draft");
    EXPECT_EQ(IdGenerator::GetNameById(8), std::nullopt);
}

TEST_F(Helpers, WaitAllRunsItsRoutinesSideBySide) {
    Load("[{name: Owner, IdProperty: {}}]");
    std::vector<Task<>> routines;
    for (const float seconds : {2.0f, 3.0f, 1.0f}) routines.push_back(WaitAndDo(Delay(seconds), nullptr));
    const TaskHandle all = Start(Extensions::WaitAll(Find<IdProperty>("Owner"), std::move(routines)));
    ASSERT_TRUE(RunUntil([&] { return !all.IsRunning(); }));
    // Side by side, the waits end with the longest, at 3 seconds; one after another they would
    // take 6.
    EXPECT_NEAR(Time::Now(), 3, 0.05);
}

TEST_F(Helpers, ARotationFreezerKeepsItsHeadingUnderATurningParent) {
    Load(
        "[{name: Body, rotation: [0, 130, 0], children: [{name: Sign, RotationFreezer: {target: .., addNumber: "
        "90}}]}]");
    Step();
    // This is heading 90, the given addNumber; the parent's 130 must not show in it.
    EXPECT_THAT(Find("Sign").Forward(), IsNear({1, 0, 0}));
}

} // namespace
} // namespace game
