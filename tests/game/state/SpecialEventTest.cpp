/*
 * Plays the festival, an event with its own scene, currency, cards and missions, next to the
 * market game. Time is moved with Away, and a poll in the running game then notices that the
 * window has opened or closed, so tests wait a moment for its events. When the festival ends, its
 * moonstones become gems and its cards go to the market collection, once. Many tests chain several
 * runs over one data folder, some with a save blocked, to see that claims and balances stay
 * consistent on disk.
 */
#include "FestivalTest.h"
#include "framework/core/time/TimeHelper.h"

#include <set>

namespace com::Ostavel::Mirefold {
namespace {

class SpecialEventTest : public FestivalTest {
protected:
    static constexpr auto File = "SpecialEventModule_Festival.gd";
    static constexpr auto MissionsFile = "FestivalMissionsModule_1.gd";

    // Ungate has to come between the start of the platform and Boot, so that the event is open to
    // the player when the game loads.
    void BootMarket() {
        StartPlatform();
        Ungate("SpecialEventSettings");
        Boot();
    }
    void BootFestival() { Boot("SpecialEventScene"); }
};

TEST_F(SpecialEventTest, RunsFromEntryToARewardThatIsPaidOnce) {
    struct Winnings {
        double moonstones;
        int copies;
    };
    const auto won = EarlierRun([&] {
        BootMarket();
        EXPECT_TRUE(Festival().IsEventActive());
        // The market's twin of this card stays disabled while the festival runs and is enabled
        // when it ends.
        EXPECT_FALSE(Cards().GetCardByKey("Fizz")->Enabled());

        GoTo("SpecialEventScene");
        EXPECT_TRUE(State::IsSpecialEvent());
        EXPECT_NEAR(Festival().TimeToEnd(), Duration(), 5);
        // A first visit starts with exactly enough coins for the first upgrade.
        EXPECT_EQ(Coins().Value(), Shop(0).UpgradeCost());
        PlayOutTheSet();
        const Winnings winnings{Moonstones().FrameCurrencyValue(), Cards().GetCardByKey("Fizz")->GetTotalQuantity()};

        GoTo("GameScene");
        EXPECT_FALSE(State::IsSpecialEvent());
        EXPECT_FALSE(Festival().CanTakeReward());
        // What was earned at the festival must not count towards the market's total.
        EXPECT_EQ(State::TotalSoftCurrencyEarned(), 0);
        GoTo("SpecialEventScene");
        EXPECT_EQ(Moonstones().Value(), winnings.moonstones);
        return winnings;
    });
    EarlierRun([&] {
        BootMarket();
        int ends = 0;
        Festival().OnEnd.Subscribe(nullptr, [&] { ++ends; });
        Away(Duration());
        RunUntil([&] { return ends > 0; }, 2);
        EXPECT_TRUE(Cards().GetCardByKey("Fizz")->Enabled());

        Reload();
        // Subscribed again because the reload replaced the controller. The count must stay at one:
        // an end that was already announced is not announced by a later start, though the reward
        // still waits.
        Festival().OnEnd.Subscribe(nullptr, [&] { ++ends; });
        RunSeconds(3);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(Festival().CanTakeReward());
        Festival().TakeReward();
    });
    BootMarket();
    EXPECT_FALSE(Festival().CanTakeReward());
    EXPECT_FALSE(Festival().IsEventActive());
    // Moonstones are paid out as gems one for one.
    EXPECT_EQ(Gems().Value(), won.moonstones);
    EXPECT_EQ(Cards().GetCardByKey("Fizz")->GetTotalQuantity(), won.copies);
}

TEST_F(SpecialEventTest, MoonstonesNeverSpentAreStillPaid) {
    struct Visit {
        double moonstones;
        double duration;
    };
    const auto [starting, duration] = EarlierRun([&] {
        BootMarket();
        GoTo("SpecialEventScene");
        return Visit{Moonstones().Value(), Duration()};
    });
    // With nothing to pay, the difference checked below would be zero whether or not the payment
    // worked.
    ASSERT_GT(starting, 0);
    Away(duration);
    BootMarket();
    ASSERT_TRUE(Festival().CanTakeReward());
    const double gems = Gems().FrameCurrencyValue();
    Festival().TakeReward();
    EXPECT_EQ(Gems().FrameCurrencyValue() - gems, starting);
}

TEST_F(SpecialEventTest, TheRealSceneEarnsAndReportsItsMissions) {
    BootWholeGame();
    GoTo("SpecialEventScene");
    BuildUpTo(0, 1);
    // The starting balance is captured when the lambda is made, so the wait ends once coins come
    // in without further input.
    RunUntil([start = Coins().Value()] { return Coins().Value() > start; }, 5);

    PlayOutTheSet();
    Missions().TakeReward();
    RunSeconds(1);
    const Bytes reported = ReadFile("services/analytics.log");
    EXPECT_THAT(reported, testing::HasSubstr("special_event_mission_complete"));
    EXPECT_THAT(reported, testing::HasSubstr("special_event_missions_set_reward"));
    GoTo("GameScene");
}

TEST_F(SpecialEventTest, PaysTheRestWhenACardHasNoTwin) {
    // The 7 is the currency still to be paid. The first card has no counterpart in the market; it
    // is logged and passed over, and must hold back neither the gems nor the second card.
    SpecialEventSaveData saved{1, 7, {{}, {}}, true};
    saved.CardsReward[0].key = "Nobody";
    saved.CardsReward[1].key = "Rumble";
    saved.CardsReward[1].level = 1;
    WriteSave(File, saved);
    BootMarket();
    Festival().TakeReward();
    EXPECT_EQ(Gems().FrameCurrencyValue(), 7);
    EXPECT_TRUE(Cards().GetCardByKey("Rumble")->IsOwned());
    EXPECT_EQ(CountLogged("Nobody"), 1);
}

TEST_F(SpecialEventTest, AnnouncesTheBeginningOfAWindowStillToCome) {
    // Builds a copy of the event whose beginning lies an hour after the current time, so the test
    // does not depend on the festival's real dates. Doubled braces are literal ones to the
    // formatter.
    BootWith(fmt::format(R"(
TestSceneModules: {{ModulesManager: {{modules: [LaterEvent]}}}}
LaterDates: {{use: FestivalDates, SpecialEventSettings: {{startEventMode: OnBeginDate, begin: "{}"}}}}
LaterEvent: {{use: SpecialEventModule, SpecialEventModule: {{settings: LaterDates}}}})",
                         TimeHelper::GetDateTime().AddSeconds(Hour).ToIso()));
    EXPECT_FALSE(Festival().IsEventActive());
    bool hasBegun = false;
    Festival().OnBegin.Subscribe(nullptr, [&] { hasBegun = true; });
    Away(Hour);
    RunUntil([&] { return hasBegun; }, 2);
    EXPECT_TRUE(Festival().IsEventActive());
}

TEST_F(SpecialEventTest, ItsVersionNameBeginsTheFestivalsFilesAndNoOthers) {
    const auto saves = [&] {
        std::set<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(dataFolder)) {
            if (file.path().extension() == ".gd")
                names.insert(file.path().filename());
        }
        return names;
    };
    BootMarket();
    // The pause writes the saves, so the market's files are on disk before they are listed and
    // before the festival has made any of its own.
    Away(0);
    const auto markets = saves();
    GoTo("SpecialEventScene");
    PlayOutTheSet();
    Away(0);
    Festival().DeleteSpecialEventFiles();
    // Files are deleted by the beginning of their name. The event's own record has Festival
    // further on in its name, so the check below does not speak of it.
    EXPECT_THAT(saves(), testing::IsSupersetOf(markets));
    EXPECT_THAT(saves(), testing::Each(testing::Not(testing::StartsWith("Festival"))));
}

TEST_F(SpecialEventTest, TheDebugHooksMoveTheWindowAndStartNoPoll) {
    BootFestival();
    WriteFile("FestivalLeftover.gd", "old");
    bool begun = false, ended = false;
    Festival().OnBegin.Subscribe(nullptr, [&] { begun = true; });
    Festival().OnEnd.Subscribe(nullptr, [&] { ended = true; });

    // Begins in 60 seconds and lasts 600, so the end is 660 away. Old festival files are deleted,
    // and the event's record is written anew.
    Festival().TestStart(60, 600);
    EXPECT_FALSE(HasFile("FestivalLeftover.gd"));
    EXPECT_TRUE(HasFile(File));
    EXPECT_THAT(Festival().TimeToBegin(), IsAbout(60));
    EXPECT_THAT(Festival().TimeToEnd(), IsAbout(660));
    EXPECT_FALSE(Festival().IsEventActive());
    // Only the poll that was running goes on, and it waits for the end.
    Away(120);
    RunFrames(90);
    // 120 seconds on, the window has been open for 60, yet its beginning is not announced, since
    // the running poll is waiting for the end.
    EXPECT_TRUE(Festival().IsEventActive());
    EXPECT_FALSE(begun || ended);

    Festival().TestEnd(30);
    EXPECT_THAT(Festival().TimeToEnd(), IsAbout(30));
    Away(40);
    RunFrames(90);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(begun);
}

TEST_F(SpecialEventTest, EachSetOfMissionsPaysOnceWithACooldownBetween) {
    BootFestival();
    for (int set = 0; set < 3; ++set) {
        EXPECT_GT(Missions().MissionsLeft(), 0);
        for (const auto& mission : Missions().CurrentMissions())
            EXPECT_THAT(mission->CompleteConditionController().Description(), testing::Not(testing::IsEmpty()));
        // The missions are not finished, so this must do nothing and leave the set where it is.
        Missions().TakeReward();
        ASSERT_EQ(Missions().CurrentMissionsSetIndex(), set);

        PlayOutTheSet();
        Reload();
        ASSERT_TRUE(Missions().CanTakeReward());
        // Taken before the claim, which moves the controller on to the next set; the check on the
        // balance needs the one that was paid.
        const EventMissionsSetModel& model = *Missions().CurrentMissionsSet();
        const double before = Moonstones().FrameCurrencyValue();
        OpenedPack opened;
        Missions().TakeReward(opened);
        EXPECT_EQ(opened.cards.empty(), model.RewardType() == ERewardType::Currency);
        Missions().TakeReward(opened);
        // The second call pays nothing and also clears the result, so a pack opened by the first
        // cannot be taken for a new one.
        EXPECT_FALSE(opened.controller);
        EXPECT_EQ(Moonstones().FrameCurrencyValue(), before + model.CurrencyReward());
        ASSERT_EQ(Missions().CurrentMissionsSetIndex(), set + 1);

        // No cooldown follows the third set, as nothing comes after it.
        EXPECT_EQ(Missions().IsCooldownActive(), set < 2);
        Away(Cooldown());
        RunUntil([] { return !Missions().IsCooldownActive(); }, 3);
    }
    Reload();
    EXPECT_TRUE(Missions().AllMissionsSetsCompleted());
    EXPECT_FALSE(Missions().CanTakeReward());
}

TEST_F(SpecialEventTest, ACooldownRunsOverRestartsButNotInTheMarket) {
    EarlierRun([&] {
        BootFestival();
        PlayOutTheSet();
        Missions().TakeReward();
        // Held past the change of scene so that the festival's own controller can still be asked.
        const Handle<EventMissionsController> left = &Missions();
        GoTo("GameScene");
        left->TestNextMissionTime(1);
        RunSeconds(3);
        // The cooldown was cut to one second and three have passed, but nothing in the market ends
        // it.
        EXPECT_TRUE(left->IsCooldownActive());
        left->TestNextMissionTime(static_cast<int>(Hour));
    });
    Away(Hour / 2);
    EarlierRun([&] {
        BootFestival();
        // The hour set before leaving has gone on while the game was closed; the ten seconds allow
        // for the time the runs take.
        EXPECT_NEAR(Missions().NextMissionTimeLeft(), Hour / 2, 10);
        EXPECT_TRUE(Missions().CurrentMissions().empty());
    });
    Away(Hour);
    BootFestival();
    EXPECT_FALSE(Missions().IsCooldownActive());
    EXPECT_EQ(Missions().CurrentMissions().at(0)->Model().Key(), "StockSweets");
}

TEST_F(SpecialEventTest, AFirstSessionStartedOverAnUnsavableRecordKeepsTheBalancesAsTheyWere) {
    const double moonstones = EarlierRun([&] {
        BootFestival();
        // Moves the balance away from its starting value. Otherwise a festival begun anew would
        // look the same as one that was kept.
        Moonstones().Add(30);
        Moonstones().Sync();
        RunSeconds(2);
        return Moonstones().Value();
    });
    const std::filesystem::path place = dataFolder / File;
    const std::filesystem::path aside = dataFolder / "aside";
    const std::filesystem::path blocked = dataFolder / (std::string(File) + ".tmp");
    std::filesystem::rename(place, aside);
    // The folder inside makes this one non-empty, so it can neither be opened as a file nor
    // removed by a plain delete.
    std::filesystem::create_directories(blocked / "inside");
    EarlierRun([&] {
        // The record is gone, so this is the festival's first session to this run, which starts its balances anew;
        // the record of that cannot land, and nor may the balances without it.
        BootFestival();
        EXPECT_NE(Moonstones().Value(), moonstones);
        RunSeconds(2);
    });
    std::filesystem::remove_all(blocked);
    std::filesystem::rename(aside, place);

    BootFestival();
    // The blocked run must have written no balance, so with the old record back both belong
    // together again.
    EXPECT_EQ(Moonstones().Value(), moonstones);
}

/// Where something that can never land stands through the run that claims a set's prize (none at all for ""), and
/// how long that run plays on after the claim before it is killed.
struct Obstacle {
    const char* place;
    double secondsToKill;
};

// Runs the claim test once for each Obstacle listed below.
class UnsavableMissionsClaimTest : public SpecialEventTest, public testing::WithParamInterface<Obstacle> {};

TEST_P(UnsavableMissionsClaimTest, AClaimLandsWholeOrWaitsWholeAndIsPaidOnce) {
    struct Claimable {
        double moonstones;
        double prize;
    };
    const Claimable start = EarlierRun([&] {
        BootFestival();
        PlayOutTheSet();
        RunSeconds(2);
        EXPECT_TRUE(Missions().CanTakeReward());
        return Claimable{Moonstones().Value(), Missions().CurrentMissionsSet()->CurrencyReward()};
    });
    const double moonstones = start.moonstones;
    const double prize = start.prize;
    // A prize of zero would make paying once, twice or not at all look the same.
    ASSERT_GT(prize, 0);
    const std::filesystem::path place = dataFolder / GetParam().place;
    const std::filesystem::path aside = dataFolder / "aside";
    // An empty place joined to the data folder is the folder itself, so each step that moves or
    // removes something there has to ask this first; remove_all would otherwise delete all the
    // saves.
    const bool obstructed = *GetParam().place;
    // Anything but a file at a save's own place stops the start, so that one comes once the save has been read.
    const bool atItsPlace = obstructed && !std::string_view(GetParam().place).ends_with(".tmp");
    const auto obstruct = [&] {
        // Finds the save an obstacle belongs to: FestivalEconomy_1.gd.tmp is cut to
        // FestivalEconomy_1.gd, and a name without the ending is kept whole, as find then returns
        // npos. Asking for that file guards against an obstacle standing where nothing is ever
        // written.
        const std::string save = std::string(GetParam().place).substr(0, std::string(GetParam().place).find(".tmp"));
        ASSERT_TRUE(HasFile(save));
        if (std::filesystem::exists(place))
            std::filesystem::rename(place, aside);
        std::filesystem::create_directories(place / "inside");
    };
    if (obstructed && !atItsPlace)
        obstruct();
    const bool claimed = EarlierRun([&] {
        BootFestival();
        if (atItsPlace)
            obstruct();
        RunSeconds(1);
        const bool claimable = Missions().CurrentMissionsSetIndex() == 0 && Missions().CanTakeReward();
        if (claimable)
            Missions().TakeReward();
        // Decides how much of the claim can be written before the kill, from nothing after it to
        // several seconds.
        RunSeconds(GetParam().secondsToKill);
        Kill();
        return claimable;
    });
    EXPECT_TRUE(claimed);
    if (obstructed) {
        std::filesystem::remove_all(place);
        // Puts back the last save that landed before the obstacle came, which is what the next run
        // must be able to work with.
        if (std::filesystem::exists(aside))
            std::filesystem::rename(aside, place);
    }

    EarlierRun([&] {
        BootFestival();
        // Either nothing of the claim is there, and it is offered again, or all of it is.
        if (Missions().CurrentMissionsSetIndex() == 0) {
            EXPECT_EQ(Moonstones().Value(), moonstones);
            ASSERT_TRUE(Missions().CanTakeReward());
            Missions().TakeReward();
            RunSeconds(2);
        }
        // Both ways lead here: a claim that was kept is not paid again, and one that was lost is
        // paid now. Starting from 100 with a prize of 20, either gives 120.
        EXPECT_EQ(Missions().CurrentMissionsSetIndex(), 1);
        EXPECT_EQ(Moonstones().Value(), moonstones + prize);
    });
    // One more start shows that this outcome was itself saved and that the prize is not offered
    // again.
    BootFestival();
    EXPECT_EQ(Missions().CurrentMissionsSetIndex(), 1);
    EXPECT_FALSE(Missions().CanTakeReward());
    EXPECT_EQ(Moonstones().Value(), moonstones + prize);
}

// Three runs without an obstacle differ in when they are killed. The other four block the
// missions' save and the economy's save, each at its own place and at its temporary one.
INSTANTIATE_TEST_SUITE_P(AtThePlaceOf, UnsavableMissionsClaimTest,
                         testing::Values(Obstacle{"", 0}, Obstacle{"", 0.5}, Obstacle{"", 3},
                                         Obstacle{"FestivalMissionsModule_1.gd", 2},
                                         Obstacle{"FestivalMissionsModule_1.gd.tmp", 2},
                                         Obstacle{"FestivalEconomy_1.gd", 2}, Obstacle{"FestivalEconomy_1.gd.tmp", 2}));

TEST_F(SpecialEventTest, RestoresWhatIsValidOfDamagedMissions) {
    using Saved = std::vector<EventMissionData>;
    // Writes a missions save, loads it in a run of its own and returns how many missions are still
    // open.
    const auto leftAfterLoading = [&](int set, Saved missions) {
        WriteSave(MissionsFile, EventMissionsSaveData{set, 0, missions});
        return EarlierRun([&] {
            BootFestival();
            return Missions().MissionsLeft();
        });
    };
    // A set number below zero loads as the first set, where the finished mission leaves three
    // open. With an unknown key beside it four are open, and a number past the last set means that
    // all are done.
    EXPECT_EQ(leftAfterLoading(-3, {{"LearnRecipes", 3, 3}}), 3);
    EXPECT_EQ(leftAfterLoading(0, {{"LearnRecipes", 3, 3}, {"Unknown", 1, 0}}), 4);
    EXPECT_EQ(leftAfterLoading(99, {}), 0);
}

}
}
