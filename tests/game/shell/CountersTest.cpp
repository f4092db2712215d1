/*
 * Boots the whole game and checks what its shell shows: the currency counter, flying coins, pooled
 * effects, gates and links opened by conditions, and the feedback mail. The fixture finds the soft
 * currency's counter and notes the value it starts from. The counter keeps a value of its own
 * beside the balance of its currency, and the tests move the two apart to see which one decides.
 * Most effects are checked by running game time and looking at what is still active in the tree.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "game/shell/currency/EconomyView.h"
#include "game/shell/effects/ObjectPoolsManager.h"
#include "game/shell/links/ScreenLinks.h"
#include "game/shell/support/SupportHelper.h"
#include "kit/buttons/Button.h"
#include "kit/input/PointerInputController.h"
#include "platform/device/Device.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <map>

namespace com::Ostavel::Mirefold {

class CountersTest : public GameTest {
protected:
    CountersTest() {
        // Comes first, as the counter is looked up in the scenes that this loads.
        BootWholeGame();
        coins = &Scenes::Find<EconomyView>()->SoftCurrencyView();
        start = coins->CurrencyValue();
    }

    template <class Effect>
    static std::vector<Effect*> Showing(Node& parent) {
        std::vector<Effect*> effects = parent.GetAllInChildren<Effect>();
        // Effects that went back to their pool may still hang in the tree, inactive, so only
        // active ones count as showing.
        std::erase_if(effects, [](Effect* effect) { return !effect->IsActiveInHierarchy(); });
        return effects;
    }
    static auto FlyingCoins() { return Showing<CurrencyExplossionEffect>(Camera::Main()->GetNode()); }

    CurrencyView* coins;
    double start;
};

TEST_F(CountersTest, SpendingNeedsBothTheCopyAndTheBalanceAndTheTextChangesOnceAFrame) {
    EXPECT_EQ(CurrencyView::Of(coins->Currency()), coins);
    int changes = 0;
    coins->OnCurrencyChange.Subscribe(coins, [&] { ++changes; });
    // Taking 3 and giving it back within one frame leaves the value as it was, so this pair must
    // not add to the changes counted below.
    coins->Substract(3);
    coins->Add(3);
    RunFrames();
    coins->Add(1000);
    // Brings the counter to start + 1000 + 500 - start = 1500, whatever the game starts with. Both
    // additions fall in one frame and make one change.
    coins->Add(500 - start);
    RunFrames();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(coins->GetNode().Find("Label")->Get<Text>()->GetText(), "1.50K");
    // The counter shows 1500, but the currency itself was given nothing, so the balance does not
    // cover it.
    EXPECT_FALSE(coins->CanSpend(1500));

    coins->Currency().Add(5000);
    RunFrames();
    EXPECT_TRUE(coins->CanSpend(1500));
    // The balance would cover 1501 now, but the counter still holds 1500: the smaller of the two
    // is the limit.
    EXPECT_FALSE(coins->CanSpend(1501));
}

TEST_F(CountersTest, ABurstCountsOnceWhenItsLastCoinReachesTheCounter) {
    // Each amount with the coins it sends: one for each whole unit up to 30, and none for a
    // fraction below one or a negative amount, which still change the counter.
    const std::vector<std::pair<double, size_t>> bursts{{0.5, 0}, {-1, 0}, {7, 7}, {500, 30}, {1e300, 30}};
    for (const auto& [amount, count] : bursts) {
        SCOPED_TRACE(amount);
        const double before = coins->CurrencyValue();
        coins->CurrencyExplossion(amount, PointerInputController::Instance()->TouchPosition());
        RunSeconds(1);
        ASSERT_EQ(FlyingCoins().size(), count);
        if (count > 0) {
            // A second in, the coins are still flying and nothing has been counted yet.
            EXPECT_EQ(coins->CurrencyValue(), before);
            EXPECT_TRUE(std::isfinite(FlyingCoins().back()->GetNode().Position().x));
        }
        RunSeconds(2);
        EXPECT_EQ(coins->CurrencyValue(), before + amount);
        EXPECT_THAT(FlyingCoins(), testing::IsEmpty());
    }

    // A NaN that got into the value would stay there through every later sum, and comparisons with
    // it would fail even for a cost of 0.
    coins->CurrencyExplossion(NAN, {});
    EXPECT_TRUE(coins->CanSpend(0));
}

TEST_F(CountersTest, FloatingTextsKeepOnScreenAndEffectsComeBackToTheirPools) {
    Node& stage =
        Build("{SpriteRenderer: {sprite: icons/coin}, children: {Floor: {scale: 0.0025, Canvas: {mode: World}}}}");
    ObjectPoolsManager& pools = *ObjectPoolsManager::Instance();
    // The reference is read again after the text has ended, so the pool must switch the node off
    // and not destroy it.
    const Node& amount =
        pools.GetCurrencyTextEffectPool().Activate("+120", stage.Find("Floor"), {500, 0}, true).GetNode();
    pools.GetSparksPool().Activate(*stage.Get<SpriteRenderer>(), 20, 2);
    // At the floor's scale, 500 units come to 500 * 0.0025 = 1.25. An edge at 0.675 means that the
    // text was pushed back to the left.
    EXPECT_NEAR(amount.Position().x + amount.Size().x / 1000, 0.675, 1e-4);
    RunSeconds(1.9);
    EXPECT_FALSE(amount.IsActiveSelf());
    EXPECT_EQ(Showing<Spark>(stage).size(), 20);
    RunSeconds(0.5);
    EXPECT_THAT(Showing<Spark>(stage), testing::IsEmpty());
}

TEST_F(CountersTest, GatesOpenWhenTheirConditionCompletes) {
    Node& gates = Build(R"(
params: {rich: {CurrencyValueCondition: {currency: SoftCurrency, valueEquation: {ListEquation: {list: [1000, 1000]}}}}}
children:
  Hidden: {ActiveCondition: {enableCondition: $rich}}
  Grey:
    use: widgets/GreenButton
    EnableButtonCondition: {enableCondition: $rich}
)");
    // The first pass finds the gates closed, and the 1000 added at its end opens them for the
    // second. Hidden is inactive until then, so its condition has to be heard while its node is
    // off.
    for (const bool open : {false, true}) {
        RunFrames(2);
        EXPECT_EQ(gates.Find("Hidden")->IsActiveSelf(), open);
        EXPECT_EQ(gates.Find("Grey")->Get<Button>()->Enabled(), open);
        coins->Currency().Add(1000);
    }
}

// Only the links that banners greet tell of an unlock they had no condition for; any met condition is told of.
TEST_F(CountersTest, ALinkWithoutAConditionTellsOfItsUnlockOnlyWhereABannerWaitsForIt) {
    Node& links = Build(R"(
params: {met: {CurrencyValueCondition: {currency: SoftCurrency, valueEquation: {ListEquation: {list: [0]}}}}}
children:
  Missions: {DailyMissionsSidePanelLink: {panel: Missions/Face}, children: {Face: {active: false}}}
  Wheel: {SpinWheelSidePanelLink: {panel: Wheel/Face}, children: {Face: {active: false}}}
  Statistics:
    GlobalInfoLink: {panel: Statistics/Face, cardsModule: CardsModule, cardsIcon: Statistics/Face}
    children: {Face: {active: false, Image: {}}}
  Expansions: {ExpandGeneratorsSidePanelLink: {panel: Expansions/Face}, children: {Face: {active: false}}}
  Objectives: {ObjectivesSidePanelLink: {panel: Objectives/Face}, children: {Face: {active: false}}}
  MetMissions: {DailyMissionsSidePanelLink: {panel: MetMissions/Face, enableCondition: $met}, children: {Face: {active: false}}}
)");
    // A link gets an entry only when it tells of an unlock, so the exact match below also proves
    // that Missions, Wheel and Statistics stayed silent, and that no link told twice.
    std::map<std::string, std::vector<bool>> told;
    for (const auto& link : links.Children()) {
        link->Get<SidePanelLink>()->OnUnlock.Subscribe(
            &links, [&told, name = link->Name()](bool animated) { told[name].push_back(animated); });
    }
    RunFrames(2);
    for (const auto& link : links.Children())
        EXPECT_TRUE(link->Find("Face")->IsActiveSelf()) << link->Name();
    EXPECT_THAT(told, testing::UnorderedElementsAre(testing::Pair("Expansions", testing::ElementsAre(false)),
                                                    testing::Pair("Objectives", testing::ElementsAre(false)),
                                                    testing::Pair("MetMissions", testing::ElementsAre(false))));
}

TEST_F(CountersTest, TheFeedbackMailGoesEscapedToTheAddressInTheSettings) {
    std::string url;
    Device::OnUrlOpened.Subscribe(coins, [&](std::string_view opened) { url = opened; });
    Get<SupportSettings>("SupportSettings").address = "help@example.com";
    SupportHelper::EmailUs();
    // The brackets, the space and the body's tag must all be escaped: "[" becomes %5B, "]" %5D, a
    // space %20, and "<br>" %3Cbr%3E. What follows in the body is left open.
    EXPECT_THAT(url, testing::StartsWith("mailto:help@example.com?subject=%5BMIREFOLD%5D%20Feedback&body=%3Cbr%3E"));
}

}
