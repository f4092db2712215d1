/*
 * Collects cards that can be upgraded and hands the best of them to the tooltip. Candidates come
 * from two events: a card's quantity growing, which waits for the pack view to hide, and a gain of
 * purchase currency, which waits for a screen that permits notices. Both end in `PrepareShow`,
 * after which the manager calls `Show`, perhaps later. `Show` empties the shared candidate list,
 * ranks what it took with `IsBetter` and says one action and one reward.
 */
#include "game/shell/tooltips/CardUpgradeTooltipController.h"

#include "engine/localization/Localization.h"
#include "framework/core/modules/When.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "framework/production/economy/CurrencyController.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/state/cards/CardsModule.h"
#include "kit/screens/ViewManager.h"

namespace com::Ostavel::Mirefold {
namespace {

using enum CardMechanic::EMechanic;

struct Priority {
    CardMechanic::EMechanic mechanic;
    bool onlyForAllShops;
    bool greaterIsBetter;
};

// Ordered from most to least wanted; a row's index is its rank. Where a mechanic has two rows, the
// one for all shops must stand before the general one, which would otherwise match first:
// `GeneratorPowerMultiplier` ranks 1 for all targets and 7 for a single one.
constexpr Priority priorities[] = {
    {OfflineRewardMultiplier, false, true},        {GeneratorPowerMultiplier, true, true},
    {PrestigeSoftCurrencyIncrement, false, true},  {GeneratorRateMultiplier, true, false},
    {GeneratorUpgradeCostMultiplier, true, false}, {TapEventPowerMultiplier, false, true},
    {TapEventDurationIncrement, false, false},     {GeneratorPowerMultiplier, false, true},
    {GeneratorRateMultiplier, false, false},       {GeneratorUpgradeCostMultiplier, false, false},
    {TapEventChanceIncrement, false, true},        {TapEventWaitDurationIncrement, false, false},
};

/// The smaller comes first.
std::pair<size_t, float> Rank(const CardMechanic& mechanic) {
    for (size_t i = 0; i < std::size(priorities); ++i) {
        const auto& [kind, onlyForAllShops, greaterIsBetter] = priorities[i];
        // Negating puts the larger increment first where greater is better: 0.5 becomes -0.5 and
        // beats -0.25.
        if (mechanic.Mechanic() == kind && (!onlyForAllShops || mechanic.TargetIndex() == CardMechanic::AllTargets))
            return {i, greaterIsBetter ? -mechanic.LevelIncrement() : mechanic.LevelIncrement()};
    }
    // A mechanic without a row ranks 12, behind the listed ones.
    return {std::size(priorities), 0};
}

}

void CardUpgradeTooltipController::Describe(Type<CardUpgradeTooltipController>& type) {
    type.Extends<TooltipController>()
        .FromScene("openCardsPackView", &CardUpgradeTooltipController::_openCardsPackView)
        .Field("cardsModule", &CardUpgradeTooltipController::_cardsModule);
}

void CardUpgradeTooltipController::Start() {
    WhenInitialized(this, _cardsModule, [this] {
        _cardsModule->PurchaseCurrency()->OnChange.Subscribe(this,
                                                             &CardUpgradeTooltipController::PurchaseCurrency_OnChange);
        for (const auto& card : _cardsModule->Controller().Cards())
            card->OnQuantityChange.Subscribe(this, &CardUpgradeTooltipController::Card_OnQuantityChange);
    });
}

void CardUpgradeTooltipController::Card_OnQuantityChange(Card& card, int change) {
    if (change <= 0 || !card.CanPurchaseUpgrade())
        return;
    AddCandidate(card);
    // The first upgradable card subscribes and later ones just join the list, so three of them
    // lead to one tooltip when the view hides.
    if (std::exchange(_waitingForOpenCardsPack, true))
        return;
    _openCardsPackView->OnHide.SubscribeOnce(this, [this] {
        _waitingForOpenCardsPack = false;
        PrepareShow();
    });
}

void CardUpgradeTooltipController::PurchaseCurrency_OnChange(double change) {
    if (change <= 0)
        return;
    for (const auto& card : _cardsModule->Controller().Cards()) {
        if (card->Enabled() && card->CanPurchaseUpgrade())
            AddCandidate(*card);
    }
    // Drops the wait left by an earlier gain, so that repeated gains do not stack up
    // subscriptions.
    ViewManager::OnScreenBeforeChange.UnsubscribeAll(this);
    if (ViewManager::CanShowNotices())
        return PrepareShow();
    ViewManager::OnScreenBeforeChange.Subscribe(this, [this](ViewManager::EScreen next) {
        if (!ViewManager::CanShowNotices(next))
            return;
        ViewManager::OnScreenBeforeChange.UnsubscribeAll(this);
        PrepareShow();
    });
}

void CardUpgradeTooltipController::AddCandidate(Card& card) {
    // A card may qualify by quantity and again by currency before the next `Show`; it is kept
    // once.
    if (std::ranges::find(_sortedCards, &card, &Handle<Card>::Get) == _sortedCards.end())
        _sortedCards.emplace_back(&card);
}

bool CardUpgradeTooltipController::IsBetter(const Card& card, const Card& other) const {
    const auto& rarities = _cardsModule->Settings().Rarities();
    const auto order = [&](const Card& of) {
        const auto rarity = std::ranges::find(rarities, &of.Model().Rarity()) - rarities.begin();
        // Compared left to right: mechanic and increment, then the rarity that stands later in the
        // settings, then the higher level.
        return std::tuple(Rank(of.Model().Mechanics().front()), -rarity, -of.Level());
    };
    return order(card) < order(other);
}

void CardUpgradeTooltipController::Show() {
    const Card* best = nullptr;
    // Taken out whole, so the next tooltip starts from new candidates; a handle that has become
    // null is skipped.
    for (const Card* card : std::exchange(_sortedCards, {})) {
        if (card && (!best || IsBetter(*card, *best)))
            best = card;
    }
    if (!best)
        return;

    const CardMechanic& mechanic = best->Model().Mechanics().front();
    const int percent = Saturate<int>(mechanic.LevelIncrement() * 100);
    const auto say = [&](const std::string& reward, const auto& value, Sprite* icon) {
        Say(Localization::Translate("Tooltip_CardUpgrade_Action", best->Model().Name()),
            Localization::Translate("Tooltip_CardUpgrade_" + reward, value), icon);
    };
    switch (mechanic.Mechanic()) {
    case GeneratorPowerMultiplier:
    case TapEventPowerMultiplier: return say("PowerReward", percent, mechanic.Icon());
    // A smaller rate ranks as better, so an increment of -0.25 gives -25 percent and is told as
    // 25.
    case GeneratorRateMultiplier: return say("RateReward", -percent, Manager().RateRewardIcon());
    case GeneratorUpgradeCostMultiplier: return say("PurchaseCostReward", percent, Manager().RateRewardIcon());
    case TapEventDurationIncrement:
        return say("DurationReward", BigNumbersHelper::FormatAsTime(mechanic.LevelIncrement()), mechanic.Icon());
    case OfflineRewardMultiplier: return say("OfflineReward", percent, mechanic.Icon());
    case PrestigeSoftCurrencyIncrement: return say("PrestigeReward", percent, mechanic.Icon());
    default: return;
    }
}

}
