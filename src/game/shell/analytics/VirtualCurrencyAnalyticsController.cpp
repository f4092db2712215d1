/*
 * Reports currency earned and spent, with a source or item id telling where it came from or went.
 * Start subscribes to the events of play, the shop and the modules; their handlers build the id
 * and call an Earn overload or Spend, which drop soft currency. Most reports wait for the save to
 * land, while store deliveries arrive already landed and are sent at once. Rewards of several
 * kinds are narrowed by casts until a currency and an amount are found, and the rest send nothing.
 * The one state kept between events is the flag for the tutorial chest.
 */
#include "game/shell/analytics/VirtualCurrencyAnalyticsController.h"

#include "framework/core/rules/rewards/MultipleRewards.h"
#include "framework/core/rules/rewards/RandomReward.h"
#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/production/expansions/GeneratorExpansionsController.h"
#include "framework/production/expansions/GeneratorsExpansionsModule.h"
#include "framework/production/flying_elements/DynamicInteractiveElement.h"
#include "framework/production/flying_elements/DynamicInteractiveElementModel.h"
#include "framework/production/generators/Generator.h"
#include "framework/production/tap_events/TapEvent.h"
#include "framework/services/deals/Deal.h"
#include "framework/services/deals/DealReward.h"
#include "game/screens/collection/packs/CardsPackConfirmPurchaseScreen.h"
#include "game/screens/road_map/RoadMapView.h"
#include "game/screens/shop/ShopScreen.h"
#include "game/state/cards/Card.h"
#include "game/state/cards/CardsModule.h"
#include "game/state/cards/packs/CardsPackController.h"
#include "game/state/cards/packs/CardsPacksModule.h"
#include "game/state/objectives/GeneratorObjectivesController.h"
#include "game/state/objectives/ObjectivesModule.h"
#include "game/state/shop/ShopSettings.h"
#include "game/state/videos/RewardEvents.h"
#include "game/tutorials/challenges/GuidedChallengesModule.h"
#include "game/tutorials/lessons/FeatureTutorials.h"

namespace com::Ostavel::Mirefold {
namespace {

// Both tap event handlers ask this, so the base reward and its ad bonus are left out together for
// events of another type.
bool PaysByIncome(const TapEvent& event) {
    return event.Model().GetType() == TapEventModel::ETapEventType::SoftCurrencyIncome;
}

}

void VirtualCurrencyAnalyticsController::Describe(Type<VirtualCurrencyAnalyticsController>& type) {
    using Self = VirtualCurrencyAnalyticsController;
    // A game without one of these modules still works: its pointer stays null and its events are
    // not watched.
    type.Extends<AnalyticsSender>()
        .Optional("eventMissionsModule", &Self::_eventMissionsModule)
        .Optional("timerActionRewardedModule", &Self::_timerActionRewardedModule)
        .Optional("piggyBankModule", &Self::_piggyBankModule)
        .Optional("specialEventModule", &Self::_specialEventModule)
        .Optional("shopModule", &Self::_shopModule)
        .Optional("inAppPurchasesModule", &Self::_inAppPurchasesModule);
}

void VirtualCurrencyAnalyticsController::Start() {
    WatchPlay();
    WatchShop();
    WatchModules();
}

void VirtualCurrencyAnalyticsController::WatchPlay() {
    // The reward may be of a kind other than currency; the pointer overload of Earn then sends
    // nothing.
    DynamicInteractiveElement::OnInteract.Subscribe(
        this, [this](DynamicInteractiveElement& element) { Earn(element.Model().Reward().get(), "DIE"); });
    // The amount comes from the event, so the reward is cast just to learn its currency. The
    // separate source id keeps ad bonuses apart from the plain reward.
    DynamicInteractiveElement::OnAdRewardTake.Subscribe(this, [this](DynamicInteractiveElement& element, double extra) {
        if (const auto* reward = dynamic_cast<const CurrencyReward*>(element.Model().Reward().get()))
            Earn(reward->Currency()->Model(), extra, "DIE_VIDEOREWARD");
    });

    TapEvent::OnEventGetReward.Subscribe(this, [this](TapEvent& event) {
        // An event that paid nothing is not reported as an earn of zero.
        if (PaysByIncome(event) && event.TapsReward() > 0)
            Earn(event.Model().Currency()->Model(), event.TapsReward(), "TAPEVENT_" + event.Model().Key());
    });
    // For a key "Rush" the base reward is reported as "TAPEVENT_Rush" and this bonus as
    // "TAPEVENT_Rush_VIDEOREWARD".
    TapEvent::OnAdRewardTake.Subscribe(this, [this](TapEvent& event, double extra) {
        if (PaysByIncome(event) && extra > 0)
            Earn(event.Model().Currency()->Model(), extra, "TAPEVENT_" + event.Model().Key() + "_VIDEOREWARD");
    });

    RewardEvents::OnSpinWheelTakeReward.Subscribe(this, [this](IRewardController& taken) { Earn(taken, "WHEEL"); });

    // The id joins the generator's key and the expansion's index: "Bakery" and 2 give
    // "EXPANSION_Bakery_2".
    GeneratorExpansionsController::OnClaimReward.Subscribe(
        this, [this](GeneratorExpansionsController& track, const Expansion& expansion) {
            Earn(track.Context().RewardCurrency()->Model(), expansion.CurrencyReward(),
                 fmt::format("EXPANSION_{}_{}", track.GetGenerator().Model().Key(), expansion.Index()));
        });
    GeneratorObjectivesController::OnHardCurrencyRewardClaim.Subscribe(
        this, [this](GeneratorObjectivesController& chain, const Objective& objective) {
            // A chain may have no generator, and then its claims share one id. With generator
            // "Bakery" and required level 25 the id is "OBJECTIVE_Bakery_25".
            const Generator* shop = chain.GetGenerator();
            Earn(chain.Context().RewardCurrency().Model(), Saturate<std::int64_t>(objective.CurrencyReward()),
                 shop ? fmt::format("OBJECTIVE_{}_{}", shop->Model().Key(), objective.RequiredGeneratorLevel())
                      : "OBJECTIVE_All");
        });

    GuidedChallengesController::OnClaimReward.Subscribe(this, [this](ChallengeModel& challenge) {
        Earn(challenge.RewardCurrency().Model(), challenge.RewardValue(), "TUTORIAL_FreeGems");
    });
    // Only marks that the tutorial has begun; SpendOnPack uses up the mark at the next pack
    // purchase.
    PurchaseCardsTutorialController::OnTutorialPurchaseCardsStart.Subscribe(this, [this] { _isTutorialChest = true; });

    // The level in the id is the one the card has at the moment the event is raised.
    Card::OnPurchaseUpgrade.Subscribe(this, [this](Card& card, std::int64_t cost) {
        Spend(card.Context().PurchaseCurrency()->Model(), cost,
              fmt::format("CARD_{}_{}", card.Model().Key(), card.Level()));
    });
}

void VirtualCurrencyAnalyticsController::WatchShop() {
    // The free pack; a pack that the store sells is told by its delivery, as every store product is.
    ShopScreen::OnCurrencyPackPurchase.Subscribe(this, [this](CurrencyPack& pack) {
        Earn(pack.Currency()->Model(), std::int64_t{pack.RewardValue()}, "HARDCURRENCYPACK_" + pack.Key());
    });
    // Amounts come as int for both earning and spending. The conversions choose the variant's
    // type: earned amounts go out as double and spent ones as 64-bit integers, where a bare int
    // would be held as 32-bit.
    RoadMapView::OnCurrencyRewarded.Subscribe(this,
                                              [this](CurrencyModel& currency, int amount, const std::string& source) {
                                                  Earn(currency, static_cast<double>(amount), source);
                                              });
    RoadMapView::OnCurrencyExpended.Subscribe(this,
                                              [this](CurrencyModel& currency, int amount, const std::string& source) {
                                                  Spend(currency, std::int64_t{amount}, source);
                                              });
    // The cards drawn are ignored, since what matters here is the pack's price.
    CardsPackConfirmPurchaseScreen::OnConfirmPurchase.Subscribe(
        this, [this](CardsPackController& pack, const CardQuantities&) { SpendOnPack(pack); });
}

void VirtualCurrencyAnalyticsController::WatchModules() {
    // A null module is skipped; otherwise the subscription is made now or once the module is
    // initialized. The handlers below can therefore use their module without checking it again.
    const auto watch = [this](Module* module, Callback subscribe) {
        if (module)
            OnceInitialized(this, *module, std::move(subscribe));
    };
    // Every delivery of the store, at once, paid later or at a later start, tells of what it paid once its change has
    // landed, and so does the start that finishes a delivery's change.
    watch(_inAppPurchasesModule, [this] {
        IInAppPurchasesProvider& store = _inAppPurchasesModule->Controller();
        // Subscribed before TellUntoldDeliveries is called, so that deliveries told of by that
        // call reach this handler. In the opposite order they would be raised with nobody
        // listening here.
        store.OnDeliveryLanded.Subscribe(
            this, [this](const InAppPurchaseProduct& product, const std::shared_ptr<IReward>& reward) {
                // A delivery can come without a reward, and then there is nothing to report.
                if (reward)
                    EarnOfPurchase(*reward, SourceOf(product, *reward));
            });
        store.TellUntoldDeliveries();
    });
    // In the change of the jump, bought in the shop or on the promotion screen.
    watch(_shopModule, [this] {
        _shopModule->Controller().OnPurchaseTimeJump.Subscribe(this, [this](TimeJump& jump, float) {
            Spend(jump.Price().Currency()->Model(), double{jump.Price().Ammount()}, "TIMEJUMP_" + jump.Key());
        });
    });
    watch(_timerActionRewardedModule, [this] {
        _timerActionRewardedModule->Controller().OnTakeReward.Subscribe(
            this, [this](IRewardController& taken) { Earn(taken, "VIDEOREWARD"); });
    });
    watch(_piggyBankModule, [this] {
        // The event carries the amount alone, so the currency is taken from the module's settings.
        _piggyBankModule->Controller().OnCrack.Subscribe(this, [this](double amount) {
            Earn(_piggyBankModule->Settings().IncomeCurrency().Model(), amount, "PIGGYBANK");
        });
    });
    watch(_eventMissionsModule, [this] {
        _eventMissionsModule->Controller().OnTakeReward.Subscribe(
            this, [this](const EventMissionsSetModel& set, const CardQuantities*) {
                // A set that pays with a cards pack earns no currency and is skipped. The index
                // counts from zero and the id from one, so set 0 is reported as "EVENTMISSIONS_1".
                if (!set.CardsPackReward())
                    Earn(_eventMissionsModule->RewardCurrency().Model(), set.CurrencyReward(),
                         fmt::format("EVENTMISSIONS_{}", set.Index() + 1));
            });
    });
    watch(_specialEventModule, [this] {
        // The name the event passes becomes part of the source id, and the cards given along with
        // the currency are not reported.
        _specialEventModule->Controller().OnTakeReward.Subscribe(
            this, [this](const std::string& name, double amount, const CardQuantities&) {
                Earn(_specialEventModule->Settings().RewardCurrency().Model(), amount, "SPECIALEVENT_" + name);
            });
    });
}

// The other Earn overloads and EarnOfPurchase end here, so the soft currency rule is kept in one
// place. With hasLanded the event is sent at once, because the caller knows the change is saved;
// otherwise it waits for the save to land.
void VirtualCurrencyAnalyticsController::Earn(const CurrencyModel& currency, Value amount, std::string source,
                                              bool hasLanded) const {
    if (currency.GetCurrencyType() == CurrencyType::SOFT_CURRENCY)
        return;
    const std::vector<Parameter> parameters{
        {"virtual_currency_name", currency.Key()}, {"value", std::move(amount)}, {"source_id", std::move(source)}};
    hasLanded ? Send("earn_virtual_currency", parameters) : SendOnceLanded("earn_virtual_currency", parameters);
}

// A null reward is accepted: the cast then gives null and nothing is sent. The same happens for a
// reward that is not currency or has no currency set.
void VirtualCurrencyAnalyticsController::Earn(const IReward* reward, std::string source) const {
    if (const auto* money = dynamic_cast<const CurrencyReward*>(reward); money && money->Currency())
        Earn(money->Currency()->Model(), money->CurrencyValue(), std::move(source));
}

// For a random reward the one that was picked is reported, not the random reward itself. If a
// wheel picks 20 hard currency, the value is 20; if it picks something other than currency,
// nothing is sent.
void VirtualCurrencyAnalyticsController::Earn(IRewardController& taken, std::string source) const {
    if (const auto* random = dynamic_cast<RandomRewardController*>(&taken); random && random->PickedReward())
        Earn(random->PickedReward()->Reward().get(), std::move(source));
    else if (const auto* money = dynamic_cast<CurrencyRewardController*>(&taken))
        Earn(&money->Reward(), std::move(source));
}

// Walks down through deals and bundles until it meets currency, and gives each part the same
// source. A deal holding a bundle of 500 hard currency and one item that is not currency sends one
// event with value 500. Two hard currency parts send two events, not a sum.
void VirtualCurrencyAnalyticsController::EarnOfPurchase(const IReward& reward, const std::string& source) const {
    if (const auto* deal = dynamic_cast<const DealReward*>(&reward)) {
        // Both the deal and its reward may be missing, and then nothing is reported.
        if (deal->GetDeal() && deal->GetDeal()->Reward())
            EarnOfPurchase(*deal->GetDeal()->Reward(), source);
    } else if (const auto* parts = dynamic_cast<const MultipleRewards*>(&reward)) {
        for (const std::shared_ptr<IReward>& part : parts->Rewards()) {
            if (part)
                EarnOfPurchase(*part, source);
        }
    } else if (const auto* money = dynamic_cast<const CurrencyReward*>(&reward); money && money->Currency()) {
        // The delivery tells of it once it has landed.
        Earn(money->Currency()->Model(), money->CurrencyValue(), source, true);
    }
}

// The first match wins, so the order matters: a deal by its key, then a currency pack by its
// product, then a bundle, and last the product's own key. A bundle sold as a currency pack is
// therefore named after the pack.
std::string VirtualCurrencyAnalyticsController::SourceOf(const InAppPurchaseProduct& product,
                                                         const IReward& reward) const {
    // A deal reward without a deal falls through to the checks below.
    if (const auto* deal = dynamic_cast<const DealReward*>(&reward); deal && deal->GetDeal())
        return "DEAL_" + deal->GetDeal()->Key();
    if (_shopModule) {
        for (const CurrencyPack* pack : _shopModule->Settings().CurrencyPacks()) {
            // Compares addresses, so the pack must point to the very product object that the
            // delivery passes, not to an equal copy.
            if (pack->IapProduct() == &product)
                return "HARDCURRENCYPACK_" + pack->Key();
        }
    }
    // The top-ups offered to a player short of hard currency record what they pay with the coins of their time jump.
    if (dynamic_cast<const MultipleRewards*>(&reward))
        return "DEAL_NoHardCurrency";
    // Reached by purchases that none of the rules above recognise; a product key "starter" gives
    // "IAP_starter".
    return "IAP_" + product.Key();
}

// Unlike Earn it has no way round the wait, so a spend is always sent through SendOnceLanded.
// Spending soft currency is not reported.
void VirtualCurrencyAnalyticsController::Spend(const CurrencyModel& currency, Value amount, std::string item) const {
    if (currency.GetCurrencyType() != CurrencyType::SOFT_CURRENCY)
        SendOnceLanded(
            "spend_virtual_currency",
            {{"virtual_currency_name", currency.Key()}, {"value", std::move(amount)}, {"item_name", std::move(item)}});
}

// For a pack costing 50, an ordinary purchase sends one spend of 50 named after the pack. The
// first purchase after the tutorial starts sends an earn of 50 and a spend of 50, which cancel out
// in the totals.
void VirtualCurrencyAnalyticsController::SpendOnPack(const CardsPackController& pack) {
    const CurrencyModel& currency = pack.Context().Settings().PurchaseCurrency()->Model();
    const std::int64_t cost = pack.GetCardsPack().PurchaseCost();
    // Reads and clears the mark in one step, so a second pack is reported as an ordinary chest
    // even if the tutorial began earlier.
    if (!std::exchange(_isTutorialChest, false))
        return Spend(currency, cost, "CHEST_" + pack.Key());
    // Uses the same source id as the guided challenge reward, so the two are counted together as
    // tutorial currency. The earn is queued before the spend it pays for.
    Earn(currency, static_cast<double>(cost), "TUTORIAL_FreeGems");
    Spend(currency, cost, "TUTORIAL_Chest");
}

}
