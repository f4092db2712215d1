/*
 * Draws, buys, stores and counts card packs. The draw tests call PackDraw directly with the
 * module's settings, so thousands of openings cost nothing and the results can be sorted by rarity
 * and compared with the pack's own numbers. The other tests go through the controllers, where
 * payment, the collection and the conditions that count openings come into play. Authored data
 * replaces a pack or a set where a test needs a case the shipped ones do not offer.
 */
#include "engine/core/Random.h"
#include "game/state/CollectionTest.h"
#include "game/state/cards/packs/PackDraw.h"
#include "game/state/cards/rules/CardsPackReward.h"
#include "game/state/cards/rules/OpenCardsPacksCondition.h"

namespace com::Ostavel::Mirefold {
namespace {

class PacksTest : public CollectionTest {
protected:
    static CardQuantities Draw(const CardsPack& pack, int quantity) {
        return PackDraw(pack, Get<CardsPacksModule>().Settings()).Draw(quantity);
    }

    /// From common to legendary.
    static std::array<int, 4> CopiesByRarity(const CardQuantities& cards) {
        const auto& rarities = Get<CardsModule>().Settings().Rarities();
        std::array<int, 4> copies{};
        // The rarity is found by address, and its place in the settings is its place in the array.
        // With four listed, one that is missing gives index 4, and at throws instead of writing
        // past the end.
        for (const auto& [card, quantity] : cards)
            copies.at(std::ranges::find(rarities, &card->Rarity()) - rarities.begin()) += quantity;
        return copies;
    }
};

TEST_F(PacksTest, EveryShippedPackKeepsItsPromisesAndItsChances) {
    constexpr int openings = 3000;
    Boot();
    Get<CardsSet>("FestivalStallCards").Init();
    // A copy, so adding the festival's chests leaves the module's own list as it was.
    std::vector<CardsPack*> packs = Get<CardsPacksModule>().Settings().CardsPacks();
    for (const char* name : {"FestivalChestWood", "FestivalChestSilver", "FestivalChestGold"})
        packs.push_back(&Get<CardsPack>(name));

    // A fixed seed gives the same draws on every run, so the averages below cannot fail by bad
    // luck now and then.
    Random::Seed(1);
    for (const CardsPack* pack : packs) {
        SCOPED_TRACE(pack->Key());
        EXPECT_FALSE(pack->Name().starts_with("CardsPack_"));
        const int quantity = Saturate<int>(pack->QuantityEquation().Calc(0));
        const std::array promised{0, pack->AtLeastContainsRares(), pack->AtLeastContainsEpics(),
                                  pack->AtLeastContainsLegendaries()};
        const std::array chances{pack->CommonCardsChance(), pack->RareCardsChance(), pack->EpicCardsChance(),
                                 pack->LegendaryCardsChance()};
        std::array<double, 4> average{};
        for (int i = 0; i < openings; ++i) {
            const CardQuantities cards = Draw(*pack, quantity);
            ASSERT_LE(cards.size(), 9u);
            // A map drops repeated keys, so equal sizes mean that a card drawn more than once is
            // one entry with a quantity.
            ASSERT_EQ(std::map(cards.begin(), cards.end()).size(), cards.size());
            const auto copies = CopiesByRarity(cards);
            for (size_t rarity = 0; rarity < copies.size(); ++rarity) {
                ASSERT_GE(copies[rarity], promised[rarity]);
                average[rarity] += 1.0 * copies[rarity] / openings;
            }
        }
        // Promised copies are certain, and the chances apply to the rest. Ten cards with two rares
        // and one epic promised leave seven to chance; at 20 percent for rares the average should
        // be 2 + 7 * 0.2 = 3.4, give or take 0.19.
        const int drawn = quantity - promised[1] - promised[2] - promised[3];
        for (size_t rarity = 0; rarity < average.size(); ++rarity) {
            const double expected = promised[rarity] + drawn * chances[rarity] / 100;
            // The fixed 0.02 leaves some room where the expected count is at or near zero and five
            // percent of it would be almost nothing.
            EXPECT_NEAR(average[rarity], expected, 0.05 * expected + 0.02) << rarity;
        }
    }
}

TEST_F(PacksTest, CopiesOfAMissingRarityGoToTheNearestOneBelowOrElseAbove) {
    Boot();
    Author<CardsPack>("ChestWood", "{atLeastContainsEpics: 2, atLeastContainsLegendaries: 1, uniqueCards: 1}");
    const CardsPack& pack = Get<CardsPack>("ChestWood");
    // The promises outweigh the quantity: two epics and a legendary make three copies although two
    // were asked for.
    EXPECT_EQ(CopiesByRarity(Draw(pack, 2)), (std::array{0, 0, 2, 1}));

    Author<CardsSet>("Market", "cards: [Crumb, CopperKettle]");
    // With no epics to draw, the two promised ones go down to rare, while the legendary stays what
    // it is.
    EXPECT_EQ(CopiesByRarity(Draw(pack, 3)), (std::array{0, 2, 0, 1}));
    Author<CardsSet>("Market", "cards: []");
    // Nothing below legendary is left, so the two epics and the seven copies left to chance all go
    // up.
    EXPECT_EQ(CopiesByRarity(Draw(pack, 10)), (std::array{0, 0, 0, 10}));
}

TEST_F(PacksTest, APurchaseIsPaidAndKept) {
    const int bought = EarlierRun([&] {
        Boot();
        SetGems(100);
        int copies = 0;
        for (const auto& [card, quantity] :
             CardsPackController(Get<CardsPack>("ChestWood"), Get<CardsPacksModule>()).Purchase()) {
            EXPECT_EQ(card->GetCardsSet()->Key(), "Market");
            copies += quantity;
        }
        return copies;
    });
    Boot();
    EXPECT_GT(bought, 0);
    // Equal only if the collection was empty before the purchase and the purchase was saved once.
    EXPECT_EQ(TotalCopies(), bought);
    EXPECT_EQ(Gems().Value(), 100 - Get<CardsPack>("ChestWood").PurchaseCost());
}

TEST_F(PacksTest, APackOfLockedSetsGivesNothingAndCostsNothing) {
    // Authored before Boot, so the game starts with a pack whose one set is still locked. The
    // purchase must then return an empty list before any gems are taken.
    Author<CardsPack>("ChestWood", "availableSets: [Coast]");
    Boot();
    SetGems(100);
    EXPECT_THAT(CardsPackController(Get<CardsPack>("ChestWood"), Get<CardsPacksModule>()).Purchase(),
                testing::IsEmpty());
    EXPECT_EQ(Gems().FrameCurrencyValue(), 100);
}

TEST_F(PacksTest, AStoredRewardOpensEachKnownPackOnce) {
    Boot();
    const CardsPackReward reward(&Get<CardsPacksModule>(),
                                 {&Get<CardsPack>("ChestWood"), &Get<CardsPack>("EpicChest")});
    RewardConfig stored(&reward);
    EXPECT_EQ(Json::Parse(*stored.data).Find("cardsPackModule")->AsText(), "CardsPacksModule");
    // Puts a key that no pack has at the head of the stored list, giving Crate, ChestWood,
    // EpicChest. Loading must log it and go on to the two behind it.
    stored.data->insert(stored.data->find('[') + 1, R"("Crate",)");

    const auto controller = std::dynamic_pointer_cast<CardsPackRewardController>(stored.Get()->GetController());
    // The multiplier does not multiply openings: two packs are opened, not four.
    controller->Take(2);
    ASSERT_EQ(controller->CardsPacksOpened().size(), 2u);
    EXPECT_EQ(controller->CardsPacksOpened()[1].controller->Key(), "EpicChest");
    EXPECT_EQ(CountLogged("unknown pack Crate"), 1);
}

TEST_F(PacksTest, AConditionCountsItsOwnPackOrAny) {
    Boot();
    const auto start = [](std::string pack) {
        OpenCardsPacksConditionConfig config;
        config.cardsPack = std::move(pack);
        config.openCardsPacksNeededEquation = Read<std::shared_ptr<IEquation>>(Data::Number(2.0));
        const auto controller = config.Get()->GetController();
        controller->Start();
        return controller;
    };
    const auto any = start(""), wood = start("ChestWood"), unknown = start("Crate");
    Open("ChestWood");
    Open("ChestGold");
    EXPECT_TRUE(any->Check());
    EXPECT_EQ(wood->Progress(), 1);
    EXPECT_THAT(wood->Description(), testing::HasSubstr(Get<CardsPack>("ChestWood").Name()));
    // A key that matches no pack must not end up counting any pack, so two openings leave it at
    // zero.
    EXPECT_EQ(unknown->Progress(), 0);
}

}
}
