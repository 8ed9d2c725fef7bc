/*
 * Runs GameTimer frame by frame, and checks when a booted game writes its play records. Countdown
 * sends both timer events into one list, so a single comparison covers values and order. Clocks
 * sets the wall clock and the save before it boots.
 */
#include "game/core/time/GameTimer.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class Countdown : public EngineTest {
protected:
    // Negative, so that the end event cannot be taken for a time left, which stops at 0.
    static constexpr double Over = -1;

    Countdown() {
        timer->OnElapsed.Subscribe(owner, [this](double left) { heard.push_back(left); });
        timer->OnTimeIsOver.Subscribe(owner, [this] { heard.push_back(Over); });
    }

    std::unique_ptr<GameTimer> timer = std::make_unique<GameTimer>();
    std::vector<double> heard;
};

TEST_F(Countdown, TicksInRealTimeAndEndsOnce) {
    Time::SetScale(0);
    timer->StartTimer(3);
    RunFor(2.9);
    EXPECT_THAT(heard, ElementsAre(3, 2, 1));
    RunFor(0.2);
    EXPECT_THAT(heard, ElementsAre(3, 2, 1, 0, Over));
    RunFor(3);
    EXPECT_EQ(heard.size(), 5u);
    EXPECT_FALSE(timer->TimerStarted);
}

TEST_F(Countdown, ALongFrameCountsInFull) {
    timer->StartTimer(10);
    // One frame of 1.5 s takes 10 to 8 with a single event, and the 60 s frame stops at 0.
    Step(1, 1.5);
    EXPECT_EQ(timer->GetTimeLeft(), 8);
    Step(1, 60);
    EXPECT_THAT(heard, ElementsAre(10, 8, 0, Over));
}

TEST_F(Countdown, PausingSkipsWholeTicks) {
    timer->StartTimer(10);
    RunFor(4.5);
    timer->PauseTimer();
    RunFor(5);
    timer->ResumeTimer();
    ASSERT_TRUE(RunUntil([&] { return timer->Ready(); }));
    EXPECT_NEAR(Time::Realtime(), 17, 0.3);
}

TEST_F(Countdown, ZeroIsOverInsideTheCallAndStopAlwaysAnnounces) {
    timer->StartTimer(0);
    timer->StartTimer(5);
    timer->Dispose();
    timer->StopTimer();
    RunFor(6);
    // The zero start reports its end before its 0; Dispose and StopTimer together add one more
    // end.
    EXPECT_THAT(heard, ElementsAre(Over, 0, 5, Over));
}

TEST_F(Countdown, AHandlerMayRestartOrDestroyTheTimer) {
    timer->StartTimer(1);
    // The 1 was announced inside StartTimer, so this handler hears the 0. Neither run then reports
    // its end.
    timer->OnElapsed.SubscribeOnce(owner, [&] { timer->StartTimer(2); });
    RunFor(2.5);
    timer->OnElapsed.SubscribeOnce(owner, [&] { timer.reset(); });
    RunFor(3);
    EXPECT_THAT(heard, ElementsAre(1, 0, 2, 1, 0));
}

using Clocks = GameTest;

TEST_F(Clocks, LeaveTheLastRunsRecordsUntilTheirFirstPeriodEnds) {
    preparedSave.AnalyticsData.ApplicationTimeStamp.SetValue("last run");
    preparedSave.AnalyticsData.TotalPlayTimeInSecond.SetValue(90);
    clock->SetLocalNow(CalendarTime{2026, 12, 18, 20, 30, 0}.ToLocalTime().value());
    Boot("[]");
    const AnalyticsData& data = Save().AnalyticsData;

    // The stamp is first written at 20 s and play time at 60 s, when 90 becomes 150.
    RunFor(19 - Time::Realtime());
    EXPECT_EQ(data.ApplicationTimeStamp.Value(), "last run");
    RunFor(10);
    EXPECT_EQ(data.ApplicationTimeStamp.Value(), "12/18/2026 20:30:20");
    EXPECT_EQ(data.TotalPlayTimeInSecond.Value(), 90);
    RunFor(33);
    EXPECT_EQ(data.ApplicationTimeStamp.Value(), "12/18/2026 20:31:00");
    EXPECT_EQ(data.TotalPlayTimeInSecond.Value(), 150);
}

} // namespace
} // namespace game
