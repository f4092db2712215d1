/*
 * Exercises the card collection through the real modules: copies and levels, the multipliers cards
 * give to generators and tap events, locked sets, calls for attention and the soundness of the
 * shipped content. Tests prepare saves or assets before Boot, change cards through CardOf and then
 * read the result from events, from the cards or from the generators and tap events they act on.
 * Where saving matters, the state passes through a reload or through an earlier run that ends
 * before the next Boot.
 */
#include "engine/localization/Localization.h"
#include "game/state/CollectionTest.h"
#include "game/state/cards/rules/HasCardsCondition.h"

namespace com::Ostavel::Mirefold {
namespace {

using testing::ElementsAre;
using CardsTest = CollectionTest;
using EMechanic = CardMechanic::EMechanic;

TEST_F(CardsTest, AFirstCopyIsFreeAndUpgradesCostCopiesAndGems) {
    EarlierRun([&] {
        Boot();
        Card& card = CardOf("Crumb");
        std::vector<std::string> heard;
        card.OnLevelChange.Subscribe(nullptr, [&] { heard.push_back("level"); });
        card.OnQuantityChange.Subscribe(nullptr, [&](Card&, int change) { heard.push_back(std::to_string(change)); });
        Card::OnPurchaseUpgrade.Subscribe(nullptr, [&] { heard.push_back("bought"); });

        card.SetQuantity(5);
        card.SetQuantity(5);
        const double price = card.NextLevelCurrencyCost();
        SetGems(price - 1);
        // CanUpgrade answers for the copies alone, so it stays true one gem short of the price,
        // while Upgrade refuses and takes nothing.
        EXPECT_TRUE(card.CanUpgrade());
        EXPECT_FALSE(card.Upgrade());
        SetGems(price + 1);
        EXPECT_TRUE(card.Upgrade());
        // The first copies bring the card to level 1 for free, so "level" precedes "5". The
        // repeated SetQuantity(5) and the refused upgrade raise nothing. The purchase then reports
        // its 2 spent copies, the new level and last the purchase itself.
        EXPECT_THAT(heard, ElementsAre("level", "5", "-2", "level", "bought"));
        RunFrames(2);
    });
    Boot();
    EXPECT_EQ(CardOf("Crumb").Level(), 2);
    EXPECT_EQ(CardOf("Crumb").Quantity(), 3);
    // The total includes copies already spent: 3 still held and 2 paid for level 2 make 5.
    EXPECT_EQ(CardOf("Crumb").GetTotalQuantity(), 5);
    EXPECT_EQ(Gems().Value(), 1);
}

TEST_F(CardsTest, EffectsAddUpAndComeOutTheSameAfterAReload) {
    Boot();
    // Looks the models up again on every call, so the same lambda can be used before and after the
    // reload.
    const auto figures = [] {
        const TapEventModel& bag = Get<TapEventModel>("BoxingBag");
        return std::vector<double>{Shop(0).PowerMultiplier(),
                                   Shop(1).PowerMultiplier(),
                                   Shop(0).RateMultiplier(),
                                   Shop(9).UpgradeCostMultiplier(),
                                   Get<GeneratorsModule>().Offline().OfflineRewardMultiplier(),
                                   bag.TapFactor(),
                                   bag.EventDuration(),
                                   bag.WaitDuration(),
                                   Get<TapEventModel>("MagicalDrum").Chance(),
                                   Cards().ResetRewardIncrement()};
    };
    const auto plain = figures();
    // An empty unlock condition opens every set, so that cards of sets which ship locked take
    // effect too.
    for (CardsSet* set : Get<CardsModule>().Settings().CardsSets())
        Author<CardsSet>(set == &Get<CardsSet>("cards/Festival") ? "cards/Festival" : set->Key(),
                         "unlockCondition: {}");
    SetGems(1e6);
    for (const auto& card : Cards().Cards()) {
        // Six copies pay for two upgrades, 2 for level 2 and 4 for level 3, which is why level 3
        // is the one read below.
        card->SetQuantity(6);
        // The statistics read this between upgrades, which must not change what the next one adds.
        Cards().OfflineRewardMultiplier();
        ASSERT_TRUE(card->Upgrade() && card->Upgrade());
    }
    // Shares of several cards are added to 1 and not multiplied together: shares of 0.5 and 0.25
    // would give 1.75, not 1.875.
    double bakeryShare = 1;
    for (const CardModel* card :
         Get<CardsModule>().Settings().GetCardsWithMechanic(EMechanic::GeneratorPowerMultiplier, 0))
        bakeryShare += CardsSettings::GetCardMechanic(*card, EMechanic::GeneratorPowerMultiplier, 0)->GetValue(3);
    const auto upgraded = figures();
    EXPECT_THAT(upgraded[0], IsAbout(plain[0] * bakeryShare));

    Reload();
    for (size_t i = 0; i < plain.size(); ++i) {
        // First each figure must have moved from its plain value, or the comparison after the
        // reload would prove nothing for it.
        EXPECT_NE(upgraded[i], plain[i]) << i;
        EXPECT_THAT(figures()[i], IsAbout(upgraded[i])) << i;
    }
}

TEST_F(CardsTest, ASumStopsAtItsFloor) {
    Boot();
    // The sum would be 1 - 1.5 = -0.5. It is held at 0.1 and logged once, and the neighbouring
    // generator keeps its 1.
    Cards().AddGeneratorUpgradeCostMultiplier(-1.5f, 2);
    EXPECT_FLOAT_EQ(Shop(2).UpgradeCostMultiplier(), 0.1f);
    EXPECT_FLOAT_EQ(Shop(1).UpgradeCostMultiplier(), 1);
    EXPECT_EQ(CountLogged("less than 0.1f to upgrade cost"), 1);
}

TEST_F(CardsTest, AttentionIsAskedForOnceAndEndsWithTheScene) {
    Boot();
    std::vector<bool> heard;
    Card::OnNotifyChange.Subscribe(nullptr, [&](bool notify) { heard.push_back(notify); });
    Card& crumb = CardOf("Crumb");
    crumb.SetQuantity(1);
    CardOf("OldGill").SetQuantity(1);
    crumb.SetViewed(true);
    // The second new card raises nothing, since attention is already asked for, and viewing Crumb
    // leaves OldGill waiting. The false comes with the last card viewed.
    EXPECT_THAT(heard, ElementsAre(true));
    CardOf("OldGill").SetViewed(true);
    EXPECT_THAT(heard, ElementsAre(true, false));

    crumb.SetQuantity(2);
    EXPECT_TRUE(Card::HasNotifies());
    // Two copies are enough for level 2, so the card asks again. With that level marked as
    // notified and the card viewed, a third copy brings no new call.
    crumb.SetLevelUpgradeNotified(2);
    crumb.SetViewed(true);
    crumb.SetQuantity(3);
    EXPECT_FALSE(Card::HasNotifies());

    CardOf("DoctorSedge").SetQuantity(1);
    Get<CardsModule>().SaveAsync();
    // HasNotifies is static and outlives the scene. One unviewed card is saved, so after the
    // reload a single view must end the call; a count left over from the old scene would keep it
    // true.
    Cards().Dispose();
    Reload();
    EXPECT_TRUE(Card::HasNotifies());
    CardOf("DoctorSedge").SetViewed(true);
    EXPECT_FALSE(Card::HasNotifies());
}

TEST_F(CardsTest, ALockedSetKeepsItsCardsButNotTheirEffects) {
    SaveCard("Wick", 4, 7);
    // No card has this key, and loading must get past such an entry to the ones after it.
    SaveCard("Nobody", 2);
    // 255 is the most the level's byte can hold. The upgrade is refused although copies and gems
    // abound, so the level cannot wrap round to 0.
    SaveCard("Crumb", 255, 100000);
    Boot();
    SetGems(1e9);
    EXPECT_FALSE(CardOf("Crumb").Upgrade());
    EXPECT_FALSE(CardOf("Wick").Enabled());
    EXPECT_EQ(Cards().GeneratorsModifiers()[4].powerMultiplier, 1);

    // The collection changes and is loaded again while Wick is still disabled, which must not drop
    // the level and copies it was saved with.
    Open("ChestWood");
    Reload();
    EXPECT_EQ(CardOf("Wick").Level(), 4);
    EXPECT_EQ(CardOf("Wick").Quantity(), 7);
}

TEST_F(CardsTest, MergingAddsCopiesToAnOwnedCardAndCopiesAnotherWhole) {
    SaveCard("Crumb", 1, 1);
    Boot();
    CardData won;
    won.level = 3;
    won.quantity = 1;
    // A level 3 card with 1 copy is worth 1 + 2 + 4 = 7 copies, counting what its levels cost.
    // Crumb is owned, so it keeps level 1 and goes from 1 copy to 8.
    EXPECT_EQ(CardOf("Crumb").AddCardWithData(won), 1 + 2 + 4);
    EXPECT_EQ(CardOf("Crumb").Level(), 1);
    EXPECT_EQ(CardOf("Crumb").Quantity(), 8);

    // OldGill is not owned yet, so it takes over level 3 and the single copy as they are, and its
    // level 3 effect applies at once.
    CardOf("OldGill").AddCardWithData(won);
    EXPECT_EQ(CardOf("OldGill").Quantity(), 1);
    EXPECT_EQ(Cards().GeneratorsModifiers()[2].powerMultiplier,
              1 + CardOf("OldGill").Model().Mechanics()[0].GetValue(3));
}

TEST_F(CardsTest, OwningACardOfASetCanUnlockAnother) {
    // The condition goes through its stored form and back by way of JSON, which the YAML reader
    // accepts as a value, so the set depends on what survives storing.
    const ConditionConfig stored(
        std::make_shared<HasCardsCondition>(&Get<CardsModule>("CardsModule"), &Get<CardsSet>("Market")).get());
    Author<CardsSet>("Lake", "unlockCondition: " + ToJson<RuleHolder>(stored));
    Boot();
    int unlocks = 0;
    Get<CardsSet>("Lake").OnUnlock.Subscribe(nullptr, [&] { ++unlocks; });

    CardOf("MayorBullrush").SetQuantity(1);
    EXPECT_FALSE(Get<CardsSet>("Lake").IsUnlocked());
    CardOf("Crumb").SetQuantity(1);
    CardOf("OldGill").SetQuantity(1);
    // The set unlocks during play, at the moment its condition is met, and announces it once.
    EXPECT_EQ(unlocks, 1);

    Get<CardsModule>().SaveAsync();
    Reload();
    EXPECT_TRUE(Get<CardsSet>("Lake").IsUnlocked());
    EXPECT_EQ(unlocks, 1);
}

TEST_F(CardsTest, OnlyBoughtLevelsCountAsUpgrades) {
    Boot();
    SetGems(1000);
    const auto upgrades =
        Run<ICondition>("UpgradeCardsCondition: {cardsModule: CardsModule, upgradesNeededEquation: 2}");
    EXPECT_FALSE(upgrades->Start());
    CardOf("Crumb").SetQuantity(10);
    CardOf("Crumb").Upgrade();
    // Ten copies also bring the free level 1, which is not counted: progress is 1 after the first
    // purchase, not 2.
    EXPECT_EQ(upgrades->Progress(), 1);
    CardOf("Crumb").Upgrade();
    EXPECT_TRUE(upgrades->Check());
}

TEST_F(CardsTest, TheShippedCollectionIsSound) {
    Boot();
    const CardsSettings& settings = Get<CardsModule>().Settings();
    std::set<std::string> keys;
    std::set<EMechanic> kinds;
    for (const auto& card : Cards().Cards()) {
        const CardModel& model = card->Model();
        EXPECT_TRUE(keys.insert(model.Key()).second) << model.Key();
        EXPECT_TRUE(Localization::HasTerm("Card_" + model.Key() + "_Name") &&
                    Localization::HasTerm("Card_" + model.Key() + "_Sentence"))
            << model.Key();
        EXPECT_TRUE(Localization::HasTerm(model.GetCardsSet()->NameTerm()));
        // Compared by address, so a set has exactly one legendary card and it is the one the set
        // names.
        EXPECT_EQ(model.Rarity().IsLegendary(), &model == &model.GetCardsSet()->LegendaryCard()) << model.Key();
        for (const CardMechanic& mechanic : model.Mechanics()) {
            kinds.insert(mechanic.Mechanic());
            EXPECT_FALSE(mechanic.Description().starts_with("Mechanic_"));
            // The index points into one of two arrays of different length, depending on what the
            // mechanic acts on.
            EXPECT_LT(mechanic.TargetIndex(), mechanic.ActsOnGenerators() ? std::ssize(Cards().GeneratorsModifiers())
                                                                          : std::ssize(Cards().TapEventsModifiers()));
        }
    }
    EXPECT_EQ(kinds.size(), 9u);

    for (int shop = 0; shop < std::ssize(Cards().GeneratorsModifiers()); ++shop) {
        // Multipliers start at 1, so a sum above -0.9 leaves more than 0.1. For the upgrade cost
        // this keeps the shipped cards clear of the floor where the sum is cut off.
        EXPECT_GT(settings.GetMaxValueForMechanic(EMechanic::GeneratorRateMultiplier, shop), -0.9) << shop;
        EXPECT_GT(settings.GetMaxValueForMechanic(EMechanic::GeneratorUpgradeCostMultiplier, shop), -0.9) << shop;
        const auto own =
            std::ranges::count_if(Cards().Cards(), [&](auto& card) { return card->Model().TargetsGenerator(shop); });
        // Fewer cards than this would put the generator's ultimate state out of reach.
        EXPECT_GE(own, Shop(shop).Model().CardsNeededForUltimateState()) << shop;
    }
    for (const CardModel* card : Get<CardsSet>("FestivalStallCards").CardsLegendaryLast())
        EXPECT_EQ(&CardOf(card->Key()).Model().Rarity(), &card->Rarity());

    // The closing line is logged even when duplicates were found, so it shows only that the check
    // ran to its end; the count of duplicates has to be tested separately.
    settings.CheckDuplicateCardKeys();
    EXPECT_EQ(CountLogged("is duplicated"), 0);
    EXPECT_EQ(CountLogged("All cards checked"), 1);
}

TEST_F(CardsTest, TheCheckOfKeysNamesEverySetThatListsAKeyAgain) {
    Boot();
    // OldGill is listed twice in one set and Crumb once in each of two, so a set is named once per
    // listing, and the keys are reported one line each.
    Author<CardsSet>("Market", "cards: [OldGill, Crumb, OldGill]");
    Author<CardsSet>("Lake", "cards: [Crumb]");
    Get<CardsModule>().Settings().CheckDuplicateCardKeys();
    EXPECT_THAT(LinesLogged("is duplicated"),
                ElementsAre(testing::EndsWith("Card key OldGill is duplicated in: Market, Market"),
                            testing::EndsWith("Card key Crumb is duplicated in: Market, Lake")));
    EXPECT_EQ(CountLogged("All cards checked"), 1);
}

}
}
