/*
 * Checks the game's own content for pieces that nothing else ties together. `CheckShops` derives
 * from each shop's key and place in the list the names of everything it needs, and returns a line
 * for each one it cannot find; one test expects no such lines for the shipped shops, and another
 * adds an unfinished shop and expects exact ones. The last test works out what each deal is worth
 * in gems, with `GemsForTakings` pricing the time jumps, and compares that with the deal's badge.
 */
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ContentCheck.h"
#include "framework/core/rules/rewards/MultipleRewards.h"
#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/production/generators/GeneratorsSettings.h"
#include "framework/production/generators/rules/TimeJumpReward.h"
#include "framework/production/locations/PrestigeLocationsModule.h"
#include "framework/services/deals/DealsSettings.h"
#include "game/scene/tower/GeneratorPanel.h"
#include "game/state/cards/CardsSettings.h"
#include "game/state/cards/packs/CardsPack.h"
#include "game/state/cards/rules/CardsPackReward.h"
#include "game/state/objectives/GeneratorObjectives.h"
#include "game/state/shop/ShopSettings.h"
#include "support/GameTest.h"

namespace com::Ostavel {
namespace {

using namespace Mirefold;
using testing::ElementsAreArray;

using ShippedContent = HalcyraFramework::GameTest;

/// Whether a name finds exactly one; an ambiguous name finds none for the game either.
template <class Find>
bool Finds(const Find& find) {
    // The lookup returns a pointer, and both a null and an exception count as not found, so one
    // bad name does not end the whole check.
    try {
        return find() != nullptr;
    } catch (const std::exception&) {
        return false;
    }
}

/// What a shop needs besides its model, found by name or by its place `n` in the list. The game looks for these only
/// when it builds a floor, a map or a screen, so without this check a missing one shows only in play.
std::vector<std::string> CheckShops(const std::vector<GeneratorModel*>& shops) {
    // Errors are gathered instead of stopping at the first. Their order is that of the checks
    // below, and the test with the made-up shop compares it exactly, so moving a check means
    // changing that test as well.
    std::vector<std::string> errors;
    const auto missing = [&](std::string_view file, std::string_view what) {
        errors.push_back(fmt::format("{}: {}", file, what));
    };
    const auto& locations = Resources::Get<PrestigeLocationsSettings>("PrestigeLocationsSettings").Locations();
    const auto& sets = Resources::Get<CardsSettings>("CardsSettings").CardsSets();
    // The loop over languages below changes the current one for the whole process, so it is kept
    // here to be put back.
    const std::string language = Localization::CurrentLanguage();

    // The place is part of the names: the shop at 2 needs `Foreground2`, a floor such as
    // `Reedhollow2` for each location, `GeneratorObjectives_2` and cards that target 2. Reordering
    // the list therefore changes what each shop needs.
    for (int n = 0; n < std::ssize(shops); ++n) {
        const GeneratorModel& shop = *shops[n];
        const std::string& key = shop.Key();
        const std::string foreground = fmt::format("Foreground{}", n);
        if (!Finds([&] { return Resources::Find<FloorForeground>(foreground); }))
            missing("content/tower/Foregrounds.assets.yaml", "no " + foreground);
        for (const Location* location : locations) {
            const std::string floor = fmt::format("{}{}", location->Key(), n);
            if (!Finds([&] { return Content::Find(Definition::Kind::Template, floor); }))
                missing(fmt::format("content/tower/locations/{}.templates.yaml", location->Key()), "no " + floor);
        }
        const std::string chain = fmt::format("GeneratorObjectives_{}", n);
        if (!Finds([&] { return Resources::Find<GeneratorObjectives>(chain); }))
            missing("content/objectives/Objectives.assets.yaml", "no " + chain);

        const std::string& term = shop.NameTerm();
        // A term that does not exist gives one error here, not one for each language.
        if (!Localization::HasTerm(term)) {
            missing("content/generators/Generators.texts.yaml", "no " + term);
        } else {
            for (const auto& [name, code] : Localization::Languages) {
                Localization::SetCurrentLanguage(name);
                if (Localization::Translate(term).empty())
                    missing("content/generators/Generators.texts.yaml", fmt::format("{} is empty in {}", term, code));
            }
            Localization::SetCurrentLanguage(language);
        }
        if (Localization::Terms("Character/" + key).empty())
            missing("content/tower/customers/Sentences.texts.yaml", fmt::format("no Character/{}/ terms", key));

        // The path serves the messages alone; the template itself is looked up by the shop's key,
        // whatever file it was mounted from.
        const std::string scenery = fmt::format("content/tower/shops/{}.yaml", key);
        Definition* shopTemplate = nullptr;
        // The lookup also stores its result, so past this branch `shopTemplate` is not null. The
        // steps build on each other, template, then `art`, then the sprites, so an error in one
        // keeps the later ones from being reported.
        if (!Finds([&] { return shopTemplate = Content::Find(Definition::Kind::Template, key); })) {
            missing(scenery, "no template " + key);
        } else if (const Data* with = shopTemplate->Source().Find("with"); !with || !with->Find("art")) {
            missing(scenery, "no `art` in its `with`");
        } else {
            const std::string& art = with->At("art").AsText();
            for (const char* part : {"wall", "keeper-body", "keeper-head", "keeper-arm"}) {
                const std::string sprite = fmt::format("{}/{}", art, part);
                if (!Finds([&] { return Resources::Find<Sprite>(sprite); }))
                    missing(fmt::format("content/art/tower/{}.svg", art), "no " + sprite);
            }
        }

        // Cards are added up over all the sets. More than the shop needs is fine; fewer is an
        // error.
        int cards = 0;
        for (const CardsSet* set : sets)
            cards += static_cast<int>(std::ranges::count_if(
                set->CardsLegendaryFirst(), [n](const CardModel* card) { return card->TargetsGenerator(n); }));
        if (cards < shop.CardsNeededForUltimateState())
            missing("content/cards/", fmt::format("{} cards with targetIndex {}, and {} needs {} (its "
                                                  "cardsNeededForUltimateState)",
                                                  cards, n, key, shop.CardsNeededForUltimateState()));
    }
    return errors;
}

/// The fewest gems for which the shop's time jumps bring at least that many seconds of takings.
double GemsForTakings(int seconds, const std::vector<TimeJump*>& jumps, std::map<int, double>& known) {
    // The last jump may bring more than was asked for, which leaves a negative rest; that is paid
    // for as well.
    if (seconds <= 0)
        return 0;
    // The answers hold for one list of jumps, so `known` may be shared between deals but not
    // between different lists.
    if (const auto found = known.find(seconds); found != known.end())
        return found->second;
    // Each jump may be used again and again, and must have a time above 0 or the recursion would
    // not end. With jumps of 10 seconds for 3 gems and 60 seconds for 10, 20 seconds cost 3 + 3 =
    // 6, while 40 cost 10, as four short jumps would take 12. Without any jumps the answer stays
    // infinite.
    double least = INFINITY;
    for (TimeJump* jump : jumps)
        least = std::min(least, jump->Price().Ammount() + GemsForTakings(seconds - jump->Time(), jumps, known));
    return known[seconds] = least;
}

const std::vector<GeneratorModel*>& ShippedShops() {
    return Resources::Get<GeneratorsSettings>("GeneratorsSettings").Generators();
}

TEST_F(ShippedContent, HasNoMistakes) {
    StartPlatform();
    // One failure for each error, so a single run shows them all.
    for (const std::string& error : CheckContent())
        ADD_FAILURE() << error;
    for (const std::string& error : CheckShops(ShippedShops()))
        ADD_FAILURE() << error;
    EXPECT_TRUE(Json::Parse(Files::Read(Content::DataFolder() / "content/services/remote-config.json")).IsMap());
}

/// An eleventh shop that is only a model and a name in the list, and then one with scenery whose art was never drawn.
TEST_F(ShippedContent, NamesTheFileAndKeyOfEachMissingPieceOfAShop) {
    StartPlatform();
    Content::MountText("test/Nowhere.assets.yaml",
                       "Nowhere: {use: ShopModel, with: {shop: Nowhere, icon: bakery, price: 1, growth: 1.1, cycle: 1, "
                       "pay: 1}}");
    // A copy, so the added shop does not get into the loaded settings.
    std::vector<GeneratorModel*> shops = ShippedShops();
    shops.push_back(&Resources::Get<GeneratorModel>("Nowhere"));
    // The new shop's place, counted from 0: the eleventh has 10.
    const std::string n = std::to_string(shops.size() - 1);
    const std::vector<std::string> floors = {
        "content/tower/locations/Reedhollow.templates.yaml: no Reedhollow" + n,
        "content/tower/locations/Willowmere.templates.yaml: no Willowmere" + n,
        "content/tower/locations/Frostfen.templates.yaml: no Frostfen" + n,
        "content/tower/locations/Saltwharf.templates.yaml: no Saltwharf" + n,
        "content/objectives/Objectives.assets.yaml: no GeneratorObjectives_" + n,
    };
    const std::string sentences = "content/tower/customers/Sentences.texts.yaml: no Character/Nowhere/ terms";
    const std::string cards =
        "content/cards/: 0 cards with targetIndex " + n + ", and Nowhere needs 3 (its cardsNeededForUltimateState)";

    // The whole list must match in order, so the shops already in the list must add no errors of
    // their own.
    std::vector<std::string> expected = {"content/tower/Foregrounds.assets.yaml: no Foreground" + n};
    expected.insert(expected.end(), floors.begin(), floors.end());
    expected.insert(expected.end(), {"content/generators/Generators.texts.yaml: no Generator_Nowhere_Name", sentences,
                                     "content/tower/shops/Nowhere.yaml: no template Nowhere", cards});
    EXPECT_THAT(CheckShops(shops), ElementsAreArray(expected));

    // With its template, name and foreground in place, the shop gets past the first failures to
    // those behind them: a translation missing in es and four sprites missing from its art.
    // Floors, objectives, sentences and cards are still absent, so those lines stay.
    Content::MountText("test/tower/shops/Nowhere.yaml",
                       "{use: Shop, with: {art: nowhere, icon2: a, icon3: b, icon4: c, icon5: d}}");
    Content::MountText("test/Nowhere.texts.yaml", "Generator_Nowhere_Name: {en: Nowhere, es: ''}");
    Content::MountText("test/Foregrounds.assets.yaml",
                       fmt::format("Foreground{}: {{FloorForeground: {{sprite: shell/post}}}}", n));
    expected = floors;
    expected.insert(expected.end(), {"content/generators/Generators.texts.yaml: Generator_Nowhere_Name is empty in es",
                                     sentences, "content/art/tower/nowhere.svg: no nowhere/wall",
                                     "content/art/tower/nowhere.svg: no nowhere/keeper-body",
                                     "content/art/tower/nowhere.svg: no nowhere/keeper-head",
                                     "content/art/tower/nowhere.svg: no nowhere/keeper-arm", cards});
    EXPECT_THAT(CheckShops(shops), ElementsAreArray(expected));
}

/// A deal's badge says how much more it gives than the same money spent on the first gem pack, in tens of percent
/// rounded down: neither more, nor less, nor no badge where the deal is worth one.
/// What it gives is counted at the shop's own prices, as docs/balance.md does: gems as they are, takings at the
/// cheapest time jumps that bring as many, chests at their price in gems. The boost and the adverts count for nothing.
TEST_F(ShippedContent, EachDealsBadgeIsItsSurplusRoundedDownToTens) {
    StartPlatform();
    ShopSettings& shop = Resources::Get<ShopSettings>("ShopSettings");
    // The search yields an iterator to a pointer, hence the two stars. It relies on the list
    // holding at least one pack that is not free.
    const CurrencyPack& first = **std::ranges::find_if(shop.CurrencyPacks(), std::not_fn(&CurrencyPack::IsFree));
    const double baseline = first.RewardValue() / first.IapProduct()->MainProductData().LocalizedPrice();
    // Jump prices are added to the pack's currency as plain numbers, which makes sense only if
    // both are the same currency.
    for (TimeJump* jump : shop.TimeJumps())
        ASSERT_EQ(jump->Price().Currency(), first.Currency());

    const DealsSettings& settings = Resources::Get<DealsSettings>("DealsSettings");
    std::vector<Deal*> deals = settings.Deals();
    deals.push_back(&settings.StarterDeal());
    std::map<int, double> known;
    for (const Deal* deal : deals) {
        double gems = 0;
        // The cast to a reference throws if a deal's reward is not a `MultipleRewards`, so such a
        // deal fails the test instead of counting as worth nothing.
        for (const auto& reward : dynamic_cast<const MultipleRewards&>(*deal->Reward()).Rewards()) {
            // A reward in another currency ends here and adds nothing.
            if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get())) {
                if (currency->Currency() == first.Currency())
                    gems += currency->CurrencyValue();
            } else if (const auto* takings = dynamic_cast<const TimeJumpReward*>(reward.get())) {
                gems += GemsForTakings(takings->GetTime(), shop.TimeJumps(), known);
            } else if (const auto* chests = dynamic_cast<const CardsPackReward*>(reward.get())) {
                for (const CardsPack* chest : chests->CardPacks())
                    gems += chest->PurchaseCost();
            }
        }
        // If the first pack gives 100 gems for each unit of money, a deal with 935 gems for 5
        // units gives 187, which is 87 % more, and its badge must be 8. `floor` matters below
        // zero: 5 % less gives -1, where the cast alone would give 0.
        const double more = 100 * (gems / deal->IapProduct().MainProductData().LocalizedPrice() / baseline - 1);
        EXPECT_EQ(deal->Value(), static_cast<int>(std::floor(more / 10)))
            << deal->Key() << " gives " << gems << " gems' worth, " << more << " % more";
    }
}

}
}
