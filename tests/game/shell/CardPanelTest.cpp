/*
 * Places a card panel and changes the card it shows, then reads which of the panel's nodes are
 * active and what its quantity text says. After Init nothing tells the panel of a change, so it
 * has to follow the card by itself.
 */
#include "game/shell/cards/CardPanel.h"
#include "ShellTest.h"
#include "game/state/cards/CardsModule.h"

namespace com::Ostavel::Mirefold {

class CardPanelTest : public ShellTest {
protected:
    bool Shows(std::string_view part) { return panel.GetNode().Find(part)->IsActiveInHierarchy(); }
    std::string Copies() { return player.TextOf("Widget/Front/Quantity"); }

    CardPanel& panel = Place<CardPanel>("use: CardPanel");
    Card& card = *Get<CardsModule>().Controller().Cards().front();
};

TEST_F(CardPanelTest, FollowsItsCardUntilItIsEmptied) {
    panel.Init(card);
    EXPECT_FALSE(Shows("Front/Level") || Shows("Front/New") || Shows("Back"));
    card.SetQuantity(1);
    const int cost = card.NextLevelCardsQuantityCost();
    EXPECT_TRUE(Shows("Front/Level") && Shows("Front/New") && Shows("Front/Bar"));
    card.SetQuantity(cost);
    card.SetViewed(true);
    EXPECT_TRUE(Shows("Front/Full") && !Shows("Front/Bar") && !Shows("Front/New"));

    panel.SetEmpty();
    // The panel has let go of the card by now, so the text must stay at the last count it showed,
    // cost/cost, though the card holds one more.
    card.SetQuantity(cost + 1);
    EXPECT_EQ(Copies(), fmt::format("{0}/{0}", cost));
    panel.Init(*Get<CardsModule>().Controller().Cards().back());
    EXPECT_TRUE(Shows("Back") && !Shows("Front"));
}

TEST_F(CardPanelTest, CountsUpOneCopyAtATimeAndCanBeCutShort) {
    card.SetQuantity(1);
    card.SetQuantity(9);
    const auto of = fmt::format("/{}", card.NextLevelCardsQuantityCost());
    panel.InitializeWithQuantity(card, 0);
    panel.StartQuantityAnimation(0);
    RunSeconds(0.1);
    // Looks at 0.1, 0.3 and 0.5 s must find 0, 1 and 2 copies.
    for (const std::string copies : {"0", "1", "2"}) {
        EXPECT_EQ(Copies(), copies + of);
        RunSeconds(0.2);
    }
    panel.StopQuantityAnimation();
    RunSeconds(0.3);
    // Stopping jumps to all 9 copies at once, and no later tick may change that.
    EXPECT_EQ(Copies(), "9" + of);
}

}
