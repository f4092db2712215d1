#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "framework/services/notifications/NotificationsModule.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "platform/services/DateText.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

/// Stands in for the missions, the daily gift and the special event.
struct Calendar final : Asset, IDailyMissionsSchedule, IEventGiftSchedule, ISpecialEventSchedule {
    // This is a time left in seconds, while the two times below are moments on the Time::Real
    // clock.
    std::optional<double> NextDailyMissionsTimeLeft() const override { return 500; }
    bool IsRewardWaiting() const override { return isBusy; }
    std::optional<double> NextRewardEndTime() const override { return Time::Real() + 600; }
    bool IsInWindow(double) const override { return isBusy; }
    // When not busy, the event began a second ago, so its notification falls in the past and must
    // not be scheduled.
    std::optional<double> SpecialEventBeginTime() const override { return Time::Real() + (isBusy ? 700 : -1); }

    bool isBusy = true;
};

class NotificationsTest : public GameTest {
protected:
    static NotificationsController& Controller() { return Get<NotificationsModule>().Controller(); }

    /// The fire times of one kind in the service's file.
    std::vector<std::string> Scheduled(const std::string& term) const {
        const std::string file = "services/notifications.log";
        // A missing file counts as an empty one, so a kind that was never scheduled gives 0 and
        // not an error.
        std::istringstream lines(HasFile(file) ? ReadFile(file) : "");
        std::vector<std::string> times;
        for (std::string line; std::getline(lines, line);) {
            // The message is matched in the current language, and the fire time is the text before
            // " [".
            if (line.ends_with(Localization::Translate(term + "_Message")))
                times.push_back(line.substr(0, line.find(" [")));
        }
        return times;
    }
    size_t Count(const std::string& kind) const { return Scheduled("Notification_" + kind).size(); }
    void BootAndSettle() {
        Boot();
        RunSeconds(0.2);
    }
};

TEST_F(NotificationsTest, APauseSchedulesEachOnceAndAResumeCancels) {
    BootAndSettle();
    auto& wheel = Get<TimerActionRewardedModule>("SpinWheelModule").Controller();
    // Two rewards taken leave two places to refill, so the pause has to schedule two notifications
    // at different times.
    wheel.TakeReward();
    wheel.TakeReward();
    Application::Pause();
    // RefreshTime is on the Time::Real clock, while the file shows local time. With a real time of
    // 1000, a refresh at 1600 and a local time of 4600, the first is due at 5200.
    const double first = Time::Local() + wheel.RefreshTime() - Time::Real();
    EXPECT_THAT(Scheduled("Notification_NewSpinWheel"),
                testing::ElementsAre(DateText(first), testing::Gt(DateText(first))));
    EXPECT_EQ(Count("OfflineReward"), 1u);
    Application::Resume();
    EXPECT_EQ(Count("OfflineReward"), 0u);

    Application::Pause();
    // The quit follows a pause that has already scheduled everything, and must not add a second
    // copy.
    Application::Quit();
    EXPECT_EQ(Count("LongTimeReminder"), 1u);
}

TEST_F(NotificationsTest, SwitchesLastOverARestartAndSpareTheReminders) {
    EarlierRun([&] {
        BootAndSettle();
        int changes = 0;
        Controller().OfflineNotifications.OnChange.Subscribe(nullptr, [&] { ++changes; });
        Controller().OfflineNotifications.SetEnabled(false);
        // Setting the same value again is no change, so OnChange is raised once. The deals switch
        // does not count towards it either.
        Controller().OfflineNotifications.SetEnabled(false);
        Controller().DealsNotifications.SetEnabled(false);
        EXPECT_EQ(changes, 1);
    });
    BootAndSettle();
    EXPECT_EQ(Count("ShortTimeReminder"), 0u) << "a start cancels what the last run scheduled";
    Application::Pause();
    // This run never touches the switches, so they must have been saved. The counts cannot be
    // negative, so a sum of 0 means that each is 0.
    EXPECT_EQ(Count("OfflineReward") + Count("NewDeal") + Count("DealOverSoon"), 0u);
    EXPECT_EQ(Count("ShortTimeReminder"), 1u);
}

TEST_F(NotificationsTest, WithoutPermissionTheyAreOnlyLogged) {
    for (const char* fault : {"notifications=pending", "notifications=denied"}) {
        EarlierRun([&] {
            faults = {fault};
            BootAndSettle();
            Application::Pause();
            // The game's log still tells of at least four notifications, though the service's file
            // receives none.
            EXPECT_GE(CountLogged("NOTIFICATION: "), 4);
            EXPECT_EQ(Count("ShortTimeReminder"), 0u);
        });
    }
}

TEST_F(NotificationsTest, TheGamesOwnFeaturesAreToldOfWhenDue) {
    // The scene text below names this type, so it has to be registered before the start.
    Types::Register<Calendar>("Calendar");
    BootWith("TestSceneModules: {ModulesManager: {modules: [Own]}}\nDiary: {Calendar: {}}\n"
             "Own: {NotificationsModule: {settings: {NotificationsSettings: {longTimeReminderNotificationDelay: -5}},"
             " dailyMissions: Diary, eventDailyReward: Diary, specialEvent: Diary}}");
    RunSeconds(0.2);
    for (const bool isBusy : {true, false}) {
        Get<Calendar>("Diary").isBusy = isBusy;
        // There is no resume between the two passes, so each call must itself replace what the
        // last one scheduled. Otherwise NewMissions would reach 2 in the second pass.
        Controller().SetAllNotifications();
        EXPECT_EQ(Count("NewMissions"), 1u);
        // The flag compares as a number: one notification when busy, none when not.
        EXPECT_EQ(Count("MissionsClaimReward"), isBusy);
        EXPECT_EQ(Count("NewEventGift"), isBusy);
        EXPECT_EQ(Scheduled("SpecialEvent/Notification_SpecialEventBegins").size(), isBusy);
        EXPECT_EQ(Count("LongTimeReminder"), 0u) << "a time in the past is dropped";
    }
}

}
}
