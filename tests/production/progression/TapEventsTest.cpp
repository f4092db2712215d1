/*
 * Drives tap events through their cycle of delay, offer and round, and checks timeouts, choice,
 * prizes and the conditions that count them. BootUnlocked lifts the module's start condition
 * before booting; SkipAhead then moves past the end of the current phase, while Play goes straight
 * to a chosen event and sees its round through.
 */
#include "production/progression/ProgressionTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

using enum TapEventsController::EState;

class TapEventsTest : public ProgressionTest {
protected:
    static TapEventModel& Bag() { return Get<TapEventModel>("BoxingBag"); }
    static TapEventModel& Drum() { return Get<TapEventModel>("MagicalDrum"); }

    void BootUnlocked() {
        Ungate("TapEventsSettings");
        Boot();
    }
    void SkipAhead() {
        // One second past the time left, so that the phase has surely run out when the frames run.
        Away(Taps().TimeLeft() + 1);
        RunFrames();
    }
    // Holds on to the round, so its reward can be read after the controller has left Playing. The
    // taps are made without a frame between them.
    std::shared_ptr<TapEvent> Play(int index, int taps) {
        Taps().InitializeEvent(index);
        const auto round = Taps().CurrentEvent();
        Taps().StartTapEvent();
        for (int i = 0; i < taps; ++i)
            round->Tap();
        RunUntil([] { return Taps().State() != Playing; });
        return round;
    }
};

TEST_F(TapEventsTest, AnOfferTimesOutUnlessThePlayerIsLookingAtIt) {
    SetRemoteConfig(R"({"TapEvents_timeout": "12"})");
    BootUnlocked();
    int timeouts = 0;
    Taps().OnEventTimeout.Subscribe(nullptr, [&] { ++timeouts; });
    EXPECT_EQ(Taps().State(), Delaying);
    SkipAhead();
    EXPECT_EQ(Taps().State(), Active);
    EXPECT_EQ(Taps().TimeLeft(), 12);

    // The offer is overdue but held. Releasing it times it out at once, with no frame run, and the
    // next wait begins at its full length.
    Taps().SetCanChangeEvent(false);
    SkipAhead();
    EXPECT_EQ(Taps().State(), Active);
    Taps().SetCanChangeEvent(true);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(Taps().TimeLeft(), Bag().WaitDuration());

    SkipAhead();
    Taps().SetCanChangeEvent(false);
    SkipAhead();
    // Started while overdue and held, so the release that follows must not time out a round being
    // played.
    Taps().StartTapEvent();
    Taps().SetCanChangeEvent(true);
    EXPECT_EQ(Taps().State(), Playing);
}

TEST_F(TapEventsTest, ALockedEventIsPickedOnlyOnceItsConditionIsMet) {
    BootUnlocked();
    const auto drums = [&] {
        int count = 0;
        for (int i = 0; i < 40; ++i) {
            SkipAhead();
            // Compares addresses, so it asks for the very same model; the result adds 0 or 1.
            count += &Taps().CurrentEvent()->Model() == &Drum();
        }
        return count;
    };
    // Even a hugely raised chance must not let a locked event through.
    Drum().ImproveChanceIncrement(100);
    EXPECT_EQ(drums(), 0);
    BuildUpTo(2, 2);
    EXPECT_GT(drums(), 20);
}

TEST_F(TapEventsTest, AVideoMultipliesThePrizeOnce) {
    BootUnlocked();
    const double before = Coins().Value();
    const auto round = Play(0, 7);
    EXPECT_EQ(round->TapsReward(), 7) << "without income a tap is worth 1";
    EXPECT_EQ(Coins().FrameCurrencyValue(), before + 7) << "paid as the round ends";
    // The prize goes from 7 to 14, but 7 are already paid, so only 7 more may follow: before + 14,
    // not before + 21.
    round->ApplyVideoReward();
    round->GetReward();
    EXPECT_EQ(round->TapsReward(), 14);
    EXPECT_EQ(Coins().FrameCurrencyValue(), before + 14);
}

TEST_F(TapEventsTest, TheDrumWinsByChance) {
    BootUnlocked();
    // With a tap worth 1 and won by chance, the spread over 10,000 taps is at most sqrt(10,000 *
    // 0.25) = 50, so 150 allows three times that.
    EXPECT_NEAR(Play(1, 10'000)->TapsReward(), 10'000 * Drum().TapFactor(), 150);
    Drum().ImprovePowerMultiplier(100);
    EXPECT_EQ(Play(1, 20)->TapsReward(), 20);

    Reload();
    // The record counts taps and not wins, and it survives the reload, as does the number of
    // rounds. The raised chance does not.
    EXPECT_EQ(Drum().Record(), 10'000);
    EXPECT_EQ(Drum().Played(), 2);
    EXPECT_LT(Drum().TapFactor(), 1);
}

TEST_F(TapEventsTest, ConditionsCountTheirOwnEventOrAll) {
    BootUnlocked();
    const std::vector<std::pair<std::string, double>> cases{
        {"TapEventPlayCondition: {playsNeededEquation: 50}", 2},
        {"TapEventPlayCondition: {playsNeededEquation: 50, tapEvent: MagicalDrum, tapEventIndex: 1}", 1},
        {"TapEventTapsCondition: {tapsNeededEquation: 50}", 7},
        {"TapEventTapsCondition: {tapsNeededEquation: 50, tapEvent: BoxingBag, tapEventIndex: 0}", 3},
    };
    // Keeps the controllers alive until they are checked. They start before the rounds, and a goal
    // of 50 keeps them from completing: plays are 1 + 1 = 2, taps 3 + 4 = 7.
    std::vector<std::shared_ptr<IConditionController>> running;
    for (const auto& [rule, progress] : cases)
        running.emplace_back(Run<ICondition>(rule))->Start();
    Play(0, 3);
    Play(1, 4);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(running[i]->Progress(), cases[i].second) << cases[i].first;
        EXPECT_THAT(running[i]->Description(), testing::HasSubstr("50"));
    }
}

}
}
