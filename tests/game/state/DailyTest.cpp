/*
 * Tests the two daily features, the missions and the gift, by moving the clock past their
 * deadlines. Each fixture opens its settings and boots with a known state; sleeping then means
 * jumping the time with Away and running a few seconds, so that the game's own check can notice
 * the deadline. Resets and offers are counted through events, and saved progress is followed over
 * earlier runs. Some tests also set the calendar back against the real-time clock, because the two
 * need not reach a deadline together.
 */
#include "engine/core/Time.h"
#include "framework/core/rules/IReward.h"
#include "framework/core/time/TimeHelper.h"
#include "game/state/CollectionTest.h"
#include "game/state/daily/gift/EventDailyRewardModule.h"
#include "game/state/daily/missions/DailyMissionsModule.h"
#include "game/state/shop/ShopModule.h"
#include "game/state/videos/RewardEvents.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr double Day = DateTime::SecondsPerDay;

class DailyMissionsTest : public CollectionTest {
protected:
    DailyMissionsTest() { Ungate("DailyMissionsSettings"); }

    static DailyMissionsController& Today() { return Get<DailyMissionsModule>().Controller(); }
    static std::shared_ptr<DailyMission> Mission(int slot) { return Today().CurrentMissions().at(slot); }

    /// Starts the game on a saved day of three missions that need no screen.
    void BootOnAKnownDay(std::vector<DailyMissionData> missions = {{"UpgradeShops", 100, 0},
                                                                   {"OpenChest", 1, 0},
                                                                   {"SpinWheel", 2, 0}},
                         bool claimed = false) {
        // The saved day ends an hour from now, so it is still running when the game starts and is
        // not replaced at once.
        const double soon = DateTime::FromUnixTime(clock.UnixTime() + 3600).Timestamp();
        WriteSave("DailyMissionsModule_1.gd", DailyMissionsSaveData{std::move(missions), claimed, soon});
        Boot();
    }

    // The reward is an empty list, so a spin is counted without changing anything else the test
    // looks at.
    static void Spin() { RewardEvents::OnSpinWheelTakeReward.Raise(*Run<IReward>("MultipleRewards: {rewards: []}")); }
    // Meets the three default goals: 100 levels, one chest and two spins.
    static void FinishTheKnownDay() {
        Shop(0).SetLevel(Shop(0).Level() + 100);
        Open("ChestWood");
        Spin();
        Spin();
    }

    static size_t Kinds() {
        std::set<std::type_index> kinds;
        for (const auto& mission : Today().CurrentMissions())
            kinds.insert(typeid(mission->Model().CompleteCondition()));
        return kinds.size();
    }

    // The jump ends right at the deadline, and the seconds after it let the game find it passed.
    void SleepPastTheReset() {
        Away(Today().CurrentMissionsEndTime() - Time::Real());
        RunSeconds(3);
    }
};

TEST_F(DailyMissionsTest, EveryDayHasThreeUnlockedKindsAndRoomForASwap) {
    Boot();
    int resets = 0;
    Today().OnDailyMissionsReset.Subscribe(nullptr, [&] { ++resets; });
    for (int day = 1; day <= 20; ++day) {
        // Kept from before the swap, because the new mission must be compatible with the very one
        // it replaces.
        const DailyMissionModel& before = Mission(0)->Model();
        Mission(0)->Cycle();
        EXPECT_TRUE(Mission(0)->Cycled());
        EXPECT_FALSE(Mission(0)->Model().IsNotCompatibleWith(before));
        EXPECT_EQ(Kinds(), 3u);
        for (const auto& mission : Today().CurrentMissions())
            EXPECT_TRUE(mission->Model().IsUnlocked()) << mission->Model().Key();
        SleepPastTheReset();
        ASSERT_EQ(resets, day);
    }
    // The day is noticed as over a little late each time, yet the next one still ends at the fixed
    // time. If the delays added up, twenty rounds of three seconds would be a minute off, far more
    // than the 4 seconds allowed.
    EXPECT_NEAR(TimeHelper::GetDateTime().SecondsOfDay(), Get<DailyMissionsModule>().Settings().ResetMissionsTime(), 4);
}

TEST_F(DailyMissionsTest, EveryShippedMissionCanBeDescribedAndRestored) {
    Boot();
    for (const DailyMissionModel* model : Get<DailyMissionsModule>().Settings().Missions()) {
        const auto fresh = model->CompleteCondition().GetController();
        EXPECT_FALSE(fresh->Start()) << model->Key();
        // The goal is a double, so it is clamped to the int range before it is looked for in the
        // text.
        EXPECT_THAT(fresh->Description(), testing::HasSubstr(std::to_string(Saturate<int>(fresh->CompleteValue()))));
        // Restores a count of 4 towards a goal of 9, the two values a saved mission carries.
        EXPECT_EQ(model->CompleteCondition().GetController(9, 4)->Progress(), 4);
    }
}

TEST_F(DailyMissionsTest, ProgressAndAClaimSurviveRestarts) {
    EarlierRun([&] {
        BootOnAKnownDay();
        Shop(0).SetLevel(40);
    });
    // Starts from 40 of 100 levels, so the finishing steps go well past the goal, and completion
    // must still be announced once.
    const int copies = EarlierRun([&] {
        Boot();
        EXPECT_EQ(Mission(0)->CompleteConditionController().Progress(), 40);
        int completions = 0;
        Today().OnAllMissionsComplete.Subscribe(nullptr, [&] { ++completions; });
        FinishTheKnownDay();
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(Today().ClaimReward().cards.empty());
        return TotalCopies();
    });
    Boot();
    EXPECT_TRUE(Today().AllDailyMissionsCompleted() && Today().RewardClaimed());
    // The claim is remembered, so the restart must not hand out the reward's cards again.
    EXPECT_EQ(TotalCopies(), copies);
    SleepPastTheReset();
    // The new day clears both the completion and the claim.
    EXPECT_FALSE(Today().AllDailyMissionsCompleted() || Today().RewardClaimed());
}

// What a mission counts is part of what it counts: a level bought is saved a second later, with its coins. Before,
// the count was saved at once, so that a kill within that second kept the count and lost the level, and buying the
// level again counted it twice.
TEST_F(DailyMissionsTest, ACountLandsWithTheLevelItCounts) {
    const std::uint32_t level = EarlierRun([&] {
        BootOnAKnownDay();
        CurrencyController& coins = *Get<GeneratorsModule>().PurchaseCurrency();
        coins.Set(1e12);
        // Puts the starting coins on disk first, so that the purchase is what is still waiting to
        // be saved at the kill.
        coins.Context()->Persistence().Save();
        const std::uint32_t before = Shop(0).Level();
        Shop(0).Upgrade();
        EXPECT_GT(Mission(0)->CompleteConditionController().Progress(), 0);
        // Shorter than the second after which the purchase is saved, so the kill hits while both
        // level and count exist in memory only.
        RunSeconds(0.5);
        Kill();
        return before;
    });
    Boot();
    EXPECT_EQ(Shop(0).Level(), level);
    EXPECT_EQ(Mission(0)->CompleteConditionController().Progress(), 0);
}

TEST_F(DailyMissionsTest, AFinishedDayWaitsForItsClaim) {
    EarlierRun([&] {
        BootOnAKnownDay();
        FinishTheKnownDay();
        // The deadline passes, but a finished day whose reward is not claimed is not replaced,
        // neither in play nor, below, after three days away.
        SleepPastTheReset();
        EXPECT_TRUE(Today().AllDailyMissionsCompleted());
    });
    Away(3 * Day);
    Boot();
    ASSERT_TRUE(Today().AllDailyMissionsCompleted());
    Today().ClaimReward();
    // With the deadline long past, the claim itself brings the next day: nothing is complete or
    // claimed and there is time left again.
    EXPECT_FALSE(Today().AllDailyMissionsCompleted() || Today().RewardClaimed());
    EXPECT_GT(Today().GetNextDailyMissionsTimeLeft(), 0);
}

TEST_F(DailyMissionsTest, AnUnfinishedDayIsReplacedAtTheNextStart) {
    EarlierRun([&] {
        BootOnAKnownDay();
        // One of three missions is done, which is not enough to hold the day back from being
        // replaced.
        Open("ChestWood");
    });
    Away(Day);
    Boot();
    EXPECT_TRUE(std::ranges::none_of(Today().CurrentMissions(), &DailyMission::Completed));
}

TEST_F(DailyMissionsTest, ACheckThatFiresAHairEarlyResetsOnce) {
    Boot();
    int resets = 0;
    Today().OnDailyMissionsReset.Subscribe(nullptr, [&] { ++resets; });
    RunSeconds(0.5);
    // The check that finds the deadline passed sees a calendar which has not quite reached it.
    Away(Today().CurrentMissionsEndTime() - Time::Real());
    // The real-time clock is now at the deadline while the calendar is 0.95 seconds short of it.
    // If the next deadline were taken as the coming reset time on that calendar, it would be the
    // one just passed, and a second reset would follow within the second.
    clock.SetUnixTime(clock.UnixTime() - 0.95);
    RunSeconds(5);
    EXPECT_EQ(resets, 1);
}

TEST_F(DailyMissionsTest, ASwapLeavesCompleteEndedAndIrreplaceableMissionsAlone) {
    // The fourth mission leaves something to swap in, so the refusal below comes from the mission
    // being complete.
    Author<DailyMissionsSettings>("DailyMissionsSettings", "{missions: [UpgradeShops, OpenChest, SpinWheel, TapALot]}");
    BootOnAKnownDay();
    Open("ChestWood");
    Mission(1)->Cycle();
    EXPECT_FALSE(Mission(1)->Cycled());

    // The shared pointer keeps this mission alive after the reset has taken it off the current
    // list.
    const auto ended = Mission(2);
    // Both remaining missions are in use on the new day, so there is nothing to swap in for
    // either.
    Author<DailyMissionsSettings>("DailyMissionsSettings", "{missions: [UpgradeShops, TapALot]}");
    SleepPastTheReset();
    EXPECT_EQ(Kinds(), 2u);
    Mission(0)->Cycle();
    EXPECT_FALSE(Mission(0)->Cycled());

    // Now another mission is available, so the ended one is left alone because it has ended, and
    // it keeps its goal of 2.
    Author<DailyMissionsSettings>("DailyMissionsSettings", "{missions: [CatchFlyers]}");
    ended->Cycle();
    EXPECT_FALSE(ended->Cycled());
    EXPECT_EQ(ended->CompleteConditionController().CompleteValue(), 2);
    Today().Dispose();
    // Disposing a second time has to be harmless.
    Today().Dispose();
}

TEST_F(DailyMissionsTest, UnknownAndMissingEntriesGetFreshMissions) {
    // The first key belongs to no mission and the third entry is absent, so both slots are filled
    // anew. The second is kept with its swap flag and its count of 1, and one more spin makes 2 of
    // 2.
    BootOnAKnownDay({{"Juggle", 5, 1}, {"SpinWheel", 2, 1, true}});
    EXPECT_EQ(Kinds(), 3u);
    EXPECT_TRUE(Mission(1)->Cycled());
    Spin();
    EXPECT_TRUE(Mission(1)->Completed());
}

TEST_F(DailyMissionsTest, AMissionThatIsMetAtOnceIsComplete) {
    // Must be mounted before the settings name it. Its condition already holds at the start, so no
    // later event would come to complete the mission.
    Content::MountText("test/Easy.assets.yaml", R"(
        Easy:
          DailyMissionModel:
            completeCondition: {CurrencyValueCondition: {currency: Clients, valueEquation: 1}})");
    Author<DailyMissionsSettings>("DailyMissionsSettings", "{missions: [Easy]}");
    Boot();
    EXPECT_TRUE(Today().AllDailyMissionsCompleted());
}

TEST_F(DailyMissionsTest, AVideoConditionCountsEveryButtonAndCanBeStored) {
    Boot();
    const auto authored =
        Read<std::shared_ptr<ICondition>>(Yaml::Parse("WatchVideoCondition: {adsNeededEquation: 2}", "test"));
    // Going through the stored form shows that the condition can be saved with a mission and
    // rebuilt from it.
    const auto condition = ConditionConfig(authored.get()).Get();
    const auto fresh = condition->GetController(), restored = condition->GetController(2, 2);
    EXPECT_FALSE(fresh->Start());
    EXPECT_TRUE(restored->Start());
    RewardEvents::OnWatchVideoReward.Raise();
    RewardEvents::OnWatchVideoReward.Raise();
    EXPECT_TRUE(fresh->Check());
    // The restored count of 2 of 2 goes on past its goal, so the two videos make 4.
    EXPECT_EQ(restored->Progress(), 4);
}

TEST_F(DailyMissionsTest, ACountRestoredAsMetIsAnnouncedAndGoesOnOnlyWhereItsKindSaysSo) {
    Boot();
    // For a count restored as already met, announced tells whether Start raises OnComplete, and
    // goesOn whether a further event still adds to it.
    struct Kind {
        std::string yaml;
        std::function<void()> count;
        bool announced, goesOn;
    };
    const std::vector<Kind> kinds{
        {"SpinWheelCondition: {spinsNeededEquation: 2}", Spin, false, false},
        {"WatchVideoCondition: {adsNeededEquation: 2}", [] { RewardEvents::OnWatchVideoReward.Raise(); }, false, true},
        {"OpenCardsPacksCondition: {openCardsPacksNeededEquation: 2}", [] { Open("ChestWood"); }, false, false},
        {"PurchaseTimeJumpCondition: {shopModule: ShopModule, timeJump: '', timeJumpsNeededEquation: 2}",
         [] { Get<ShopModule>().Controller().OnPurchaseTimeJump.Raise(Get<TimeJump>("ShortTimeJump"), 1.0f); }, true,
         true},
    };
    for (const Kind& kind : kinds) {
        // Restored as 2 of 2, so one more event gives 3 where the count goes on and leaves 2 where
        // it stops.
        const auto controller = Read<std::shared_ptr<ICondition>>(Yaml::Parse(kind.yaml, "test"))->GetController(2, 2);
        int completions = 0;
        controller->OnComplete.Subscribe(nullptr, [&] { ++completions; });
        EXPECT_TRUE(controller->Start()) << kind.yaml;
        EXPECT_EQ(completions, kind.announced ? 1 : 0) << kind.yaml;
        kind.count();
        EXPECT_EQ(controller->Progress(), kind.goesOn ? 3 : 2) << kind.yaml;
        // The further event must not announce completion, whether or not it was counted.
        EXPECT_EQ(completions, kind.announced ? 1 : 0) << kind.yaml;
        controller->Dispose();
    }
}

class DailyGiftTest : public CollectionTest {
protected:
    DailyGiftTest() {
        auto& module = Get<EventDailyRewardModule>("EventDailyRewardModule");
        // The controller exists only once the module is set up, so its event is subscribed to from
        // OnSetup. That runs again after a reload, and offers keeps adding up over the scenes.
        module.OnSetup.Subscribe(
            nullptr, [&] { module.Controller().OnNewDailyReward.Subscribe(nullptr, [this] { ++offers; }); });
    }

    static EventDailyRewardController& Gift() { return Get<EventDailyRewardModule>().Controller(); }
    static const std::vector<bool>& Flags() { return Get<BadgesModule>().Persistence().Flags(); }

    /// The clock starts on 2027-01-15 at 09:00.
    void BootInWindow(const std::string& fields = "{}") {
        // The fields are in place before the boot, so the first check for a gift already uses
        // them.
        Author<EventDailyRewardSettings>("EventDailyRewardSettings", fields);
        Ungate("EventDailyRewardSettings");
        Boot();
    }

    void Sleep(double seconds) {
        Away(seconds);
        RunSeconds(3);
    }

    int offers = 0;
};

TEST_F(DailyGiftTest, WaitsForTheFirstPrestige) {
    Boot();
    // These settings are not ungated here, so a gift appears only after the prestige.
    EXPECT_EQ(offers, 0);
    Franchise().TestPrestige();
    Reload();
    EXPECT_GE(offers, 1);
}

TEST_F(DailyGiftTest, IsOfferedUntilClaimedAndThenOnceADay) {
    EarlierRun([&] { BootInWindow(); });
    const int copies = EarlierRun([&] {
        BootInWindow();
        // The first run left its gift unclaimed, so this start offers it again.
        EXPECT_EQ(offers, 1);
        Gift().ClaimReward();
        return TotalCopies();
    });
    BootInWindow();
    RunSeconds(3);
    // The gift was claimed, so this start does not offer it, and the copies it gave are neither
    // lost nor given twice.
    EXPECT_EQ(offers, 0);
    EXPECT_GT(copies, 0);
    EXPECT_EQ(TotalCopies(), copies);

    Away(Gift().NextRewardEndTime() - Time::Real());
    // The calendar lags 0.99 seconds behind the deadline, and the gift must still be offered just
    // once.
    clock.SetUnixTime(clock.UnixTime() - 0.99);
    RunSeconds(5);
    EXPECT_EQ(offers, 1);
}

TEST_F(DailyGiftTest, ComesOnlyBetweenItsDates) {
    BootInWindow("{begin: 2027-01-16, end: 2027-01-18}");
    // Still 10:00 on the 15th, before the window. The next two days fall on the 16th and 17th and
    // give one offer each. The last sleep reaches the 18th at 10:00, past an end that counts from
    // the start of that day.
    Sleep(3600);
    EXPECT_EQ(offers, 0);
    EXPECT_FALSE(Flags()[0]);
    Sleep(Day);
    Sleep(Day);
    EXPECT_EQ(offers, 2);
    Sleep(Day);
    EXPECT_EQ(offers, 2);
}

TEST_F(DailyGiftTest, StopsWithItsScene) {
    BootInWindow();
    Gift().Dispose();
    // Subscribed after Dispose, so that an offer still raised by the ended controller would be
    // heard. The 1 expected below comes from the boot.
    Gift().OnNewDailyReward.Subscribe(nullptr, [this] { ++offers; });
    Sleep(Day);
    EXPECT_EQ(offers, 1);
}

TEST_F(DailyGiftTest, SetsItsBadgeBesideTheOthers) {
    // The smallest int has just bit 31 set, the sign bit, which a careless conversion of the flags
    // could lose.
    constexpr int highestBit = std::numeric_limits<int>::min();
    WriteSave("BadgesModule_1.gd", BadgesSaveData{{{highestBit | 8}}});
    EarlierRun([&] { BootInWindow("{badgePosition: 40}"); });
    // Position 40 is 32 + 8, so it becomes bit 8 of a second word, while bits 3 and 31 of the
    // first stay set. Two words of 32 bits load as 64 flags.
    EXPECT_THAT(*DecodeRecord<BadgesSaveData>(ReadFile("BadgesModule_1.gd"))->flags,
                testing::ElementsAre(highestBit | 8, 1 << 8));
    Boot();
    EXPECT_EQ(Flags().size(), 64u);
    EXPECT_TRUE(Flags()[3] && Flags()[31] && Flags()[40]);
}

}
}
