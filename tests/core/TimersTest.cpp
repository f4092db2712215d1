/*
 * Checks the reading of dates, the debug shift of the clock and the timers built on both. Real
 * time moves by Away or by running frames, so deadlines days ahead are reached at once. Start on a
 * timer takes an optional saved deadline and returns how many periods have ended since, which most
 * of the expected numbers here rest on.
 */
#include "engine/core/Time.h"
#include "framework/core/time/CalendarTimers.h"
#include "framework/core/time/CountdownTimer.h"
#include "framework/core/time/TimeHelper.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

/// The clock starts on Friday 2027-01-15 at 09:00 UTC.
class Timers : public GameTest {
protected:
    Timers() { StartPlatform(); }

    void CountEnds(Timer& timer) {
        timer.OnTimeEnd.Subscribe(nullptr, [this] { ++ends; });
    }

    int ends = 0;
};

TEST_F(Timers, ReadDates) {
    // Timestamps count seconds from the start of 1900, and weekdays count from Monday as 0.
    EXPECT_EQ(TimeHelper::GetTimestamp(DateTime(1900, 1, 2)), 86400);
    EXPECT_EQ(TimeHelper::GetDateTime().ToIso(), "2027-01-15T09:00:00Z");
    EXPECT_EQ(TimeHelper::GetDayOfTheWeek(), 4);
    EXPECT_EQ(TimeHelper::GetDayOfTheWeek(DateTime(2027, 1, 17)), 6);
    // Counts calendar days, not spans of 24 hours: 23:59 of the day before is only nine hours back
    // but gives 1.
    EXPECT_EQ(TimeHelper::DaysFromToday(DateTime(2027, 1, 14, 23, 59).Timestamp()), 1);

    // A time without a zone is read as UTC, and 11:00 at +01:30 is 09:30 UTC.
    for (const char* text : {"2027-01-15T09:30", "2027-01-15 09:30:00.000Z", "2027-01-15T11:00:00+01:30"})
        EXPECT_EQ(DateTime::Parse(text), DateTime(2027, 1, 15, 9, 30)) << text;
    for (const char* text : {"", "2027-02-30", "2027-1-5", "2027-01-15T25:00", "2027-01-15x"})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
}

TEST_F(GameTest, TheDebugShiftSurvivesARestart) {
    EarlierRun([&] {
        BootWith("TestSceneModules: {ModulesManager: {}}");
        TimeHelper::DebugSetTimestamp(TimeHelper::GetTimestamp() + 86400);
        RunUntilActive();
    });
    BootWith("TestSceneModules: {ModulesManager: {}}");
    EXPECT_NEAR(TimeHelper::GetTimestamp() - TimeHelper::GetLocalTimestamp(), 86400, 0.01);
    // Today is taken from the unshifted clock, so the shifted present lies one day ahead and gives
    // -1.
    EXPECT_EQ(TimeHelper::DaysFromToday(TimeHelper::GetTimestamp()), -1);
    TimeHelper::DebugClearTimestamp();
    EXPECT_EQ(TimeHelper::GetTimestamp(), TimeHelper::GetLocalTimestamp());
}

TEST_F(GameTest, AWholeDebugShiftWrittenByHandMovesTheClock) {
    // The shift is a whole number here, without a decimal point, and must be read all the same.
    WriteFile("preferences.json", R"({"DebugTimeDiff": 86400})");
    BootWith("TestSceneModules: {ModulesManager: {}}");
    EXPECT_NEAR(TimeHelper::GetTimestamp() - TimeHelper::GetLocalTimestamp(), 86400, 0.01);
    EXPECT_EQ(CountLogged("DEBUG date-time set to 2027-01-16 9:00:00"), 1);
}

TEST_F(Timers, ACountdownEndsOnceAndHasItsOwnFirstPeriod) {
    // The periods last 3600 seconds, but the first only 2. Starting again with the timer's own
    // deadline neither prolongs it nor makes it end twice.
    const auto timer = TimerConfig(std::make_shared<CountdownTimer>(3600, true, 2)).Get();
    CountEnds(*timer);
    timer->Start();
    timer->Start(timer->EndTime());
    RunSeconds(1.9);
    EXPECT_EQ(ends, 0);
    RunSeconds(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer->IsRunning());
    timer->Start();
    EXPECT_EQ(timer->TimeLeft(), 3600);
}

TEST_F(Timers, ASavedDeadlineCountsThePeriodsSince) {
    CountdownTimer countdown(60);
    // The saved deadline passed 150 seconds ago, and the next ones 90 and 30 seconds ago: three
    // ends, with 30 seconds left of the current period.
    EXPECT_EQ(countdown.Start(Time::Real() - 150), 3);
    EXPECT_FLOAT_EQ(countdown.TimeLeft(), 30);
    // A count too large for an int stops at its maximum.
    EXPECT_EQ(countdown.Start(-1e300), std::numeric_limits<int>::max());
    EXPECT_TRUE(countdown.IsRunning());

    // A period of zero would end without limit, so the timer logs an error and does not run.
    CountdownTimer endless(0);
    EXPECT_EQ(endless.Start(-5), 0);
    EXPECT_FALSE(endless.IsRunning());
    EXPECT_EQ(CountLogged("[ERROR]"), 1);

    const auto once =
        Read<std::shared_ptr<Timer>>(Yaml::Parse("CountdownTimer: {countdownDuration: 60, onceTimer: true}", "test"));
    // A timer that runs once reports one end, however many periods have gone by.
    EXPECT_EQ(once->Start(-500), 1);
    EXPECT_FALSE(once->IsRunning());

    DailyTimer noon(43200);
    EXPECT_EQ(noon.Start(), 1);
    EXPECT_FLOAT_EQ(noon.TimeLeft(), 3 * 3600);
    const double saved = noon.EndTime();
    EXPECT_EQ(noon.Start(saved), 0);
    // Leads to 13:00 on the next day, so the saved noon and the one after it have both passed.
    Away(86400 + 4 * 3600);
    EXPECT_EQ(noon.Start(saved), 2);

    FixedDateTimeTimer past(DateTime(2020, 1, 1));
    EXPECT_EQ(past.Start(), 1);
    EXPECT_FALSE(past.IsRunning());
}

TEST_F(Timers, AGameTimeCountdownStillRunsAfterALongPause) {
    Away(5000);
    CountdownTimer timer(1, false);
    CountEnds(timer);
    timer.Start();
    // Game time stands still while the game is away, so the whole second is left.
    Away(5000);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 1);
    RunSeconds(1.3);
    EXPECT_EQ(ends, 1);
}

}
}
