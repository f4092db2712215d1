/*
 * Checks how deals follow one another over several runs of the game: the starter first, then the
 * rotation, with a pause in between. The tests play earlier runs inside EarlierRun, move the clock
 * with Away and boot again, so that the last run must find its deal from what was saved.
 */
#include "framework/production/economy/CurrencyController.h"
#include "framework/services/deals/DealReward.h"
#include "framework/services/deals/DealsModule.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

constexpr double hour = 3600;

class DealsTest : public GameTest {
protected:
    /// Deals and the pauses between them last a day.
    void BootDeals(const std::string& starter = "First", const std::string& rotation = "[Locked, Open, Locked]") {
        // Locked asks for a billion gems, so that the rotation has to pass over it, and a duration
        // of 0 makes Endless a deal without an end.
        BootWith(R"(
TestSceneModules: {ModulesManager: {modules: [Economy, TestDeals]}}
Open:
  Deal: {iapProduct: GemBundle, thumbnail: ~, reward: {CurrencyReward: {currency: HardCurrency, currencyValue: 5}}}
First: {use: Open}
Endless: {use: Open, Deal: {dealDuration: 0}}
Locked: {use: Open, Deal: {unlockCondition: {CurrencyValueCondition: {currency: HardCurrency, valueEquation: 1e9}}}}
TestDeals:
  name: DealsModule
  DealsModule: {settings: {DealsSettings: {starterDeal: )" +
                 starter + ", deals: " + rotation + "}}}");
    }
    static DealsController& Deals() { return Get<DealsModule>().Controller(); }
    static std::string Current() { return Deals().CurrentDeal() ? Deals().CurrentDeal()->Key() : ""; }
};

TEST_F(DealsTest, TheStarterDealOutlastsItsEndOnlyWithinTheRun) {
    EarlierRun([&] { BootDeals(); });
    Away(20 * hour);
    EarlierRun([&] {
        BootDeals();
        EXPECT_NEAR(Deals().CurrentDealEndTimeLeft(), 4 * hour, 10);
        // This is hour 36, twelve past the end at hour 24, and the reload within the same run
        // still keeps First.
        Away(16 * hour);
        ScenesManager::ReloadScene();
        RunFrames(2);
        RunUntilActive();
        EXPECT_EQ(Current(), "First");
    });

    BootDeals();
    int begun = 0;
    Deals().OnCurrentDealBegin.Subscribe(nullptr, [&] { ++begun; });
    // The pause counts from the end at hour 24, not from this boot at hour 36, so the next deal is
    // due at hour 48: 47.9 is too early, 48.1 is enough.
    Away(11.9 * hour);
    RunFrames(2);
    EXPECT_EQ(Current(), "");
    Away(0.2 * hour);
    RunFrames(5);
    EXPECT_EQ(Current(), "Open");
    EXPECT_EQ(begun, 1);
}

TEST_F(DealsTest, AStoredRewardEndsItsOwnDealAndThePauseCountsFromThen) {
    EarlierRun([&] {
        BootDeals();
        const CurrencyController& gems = Get<CurrencyController>("HardCurrency");
        const double before = gems.Value();
        const auto take = [](std::string_view deal) {
            const DealReward reward(&Get<DealsModule>(), &Get<Deal>(deal));
            RewardConfig(&reward).Get()->GetController()->Take(2);
        };
        // Endless is not the current deal, so its reward is paid and First goes on. Each take pays
        // 5 gems twice, 20 in all.
        take("Endless");
        EXPECT_EQ(Current(), "First");
        take("First");
        EXPECT_EQ(Current(), "");
        EXPECT_EQ(gems.FrameCurrencyValue(), before + 20);
    });
    Away(25 * hour);
    EarlierRun([&] {
        // At hour 25 the pause that began with the reward is over; counted from First's planned
        // end it would last until hour 48. The locked deal alone leaves nothing to offer.
        BootDeals("First", "[Locked]");
        EXPECT_EQ(Current(), "");
    });
    BootDeals();
    EXPECT_EQ(Current(), "Open");
}

TEST_F(DealsTest, ADealWithoutEndIsAlwaysRestored) {
    EarlierRun([&] { BootDeals("Endless"); });
    Away(1000 * hour);
    BootDeals("Endless");
    EXPECT_EQ(Current(), "Endless");
}

}
}
