// The part of GameStateManager that keeps the lifetime statistics. Features never report to it: it listens to them.

#include "framework/core/persistence/SaveTransaction.h"
#include "framework/production/boost/TemporaryBoostModule.h"
#include "framework/production/flying_elements/DynamicInteractiveElement.h"
#include "framework/production/improvements/GeneralImprovementsModule.h"
#include "game/state/cards/Card.h"
#include "game/state/cards/packs/CardsPackController.h"
#include "game/state/daily/missions/DailyMissionsController.h"
#include "game/state/player/GameStateModule.h"
#include "game/state/videos/RewardEvents.h"

namespace com::Ostavel::Mirefold {
namespace {

// The sum is made in double and then limited to the range of int, so a full counter stays full:
// 2147483647 plus 1 remains 2147483647 instead of overflowing.
void Increase(int& total, int amount = 1) {
    total = Saturate<int>(static_cast<double>(total) + amount);
}

/// The statistic of one rarity or pack.
struct KeyedCounter {
    std::string_view key;
    // Refers to a field of the manager's statistics, so the count outlasts the table, which is
    // built for a single event.
    int& total;
    const Event<>& onChange;
};

// The total is raised before the event, so listeners already read the new count. A key that
// matches no entry changes nothing and raises nothing.
void CountByKey(std::string_view key, std::initializer_list<KeyedCounter> counters) {
    if (const auto counter = std::ranges::find(counters, key, &KeyedCounter::key); counter != counters.end()) {
        Increase(counter->total);
        counter->onChange.Raise();
    }
}

}

// The handler keeps references to the total and the event for as long as the subscription lasts,
// so both must live at least that long. It ignores the arguments of the source and adds one per
// event, whatever the event carries.
template <class... Args>
void GameStateManager::Count(Event<Args...>& source, int& total, const Event<>& onChange) {
    source.Subscribe(this, [this, &total, &onChange] {
        Increase(total);
        onChange.Raise();
        SaveCount();
    });
}

// A count is saved with the event it counts when that event saves as one change, and a second later otherwise.
void GameStateManager::SaveCount() {
    _context.Persistence().WaitAndSaveAsync();
}

// Generators, improvements and boosts are optional: where a context lacks one, its statistics keep
// their values. Where there are generators, the income currency is used without a check, so the
// context must supply it too.
void GameStateManager::CountProduction() {
    if (GeneratorsModule* generators = _context.Generators()) {
        CurrencyController* coins = _context.GeneratorsIncomeCurrency();
        coins->OnChange.Subscribe(this, [this, coins](double change) {
            // Spending also arrives here as a change and is left out: gains of 50 and 20 with 30
            // spent between them add 70 to the total earned.
            if (change <= 0)
                return;
            _general.TotalSoftCurrencyEarned += change;
            if (coins->Value() > _general.MaxSoftCurrency)
                OnMaxSoftCurrencyChange.Raise(std::exchange(_general.MaxSoftCurrency, coins->Value()));
            // Coins paid by an event that saves as one change (a time jump, time away) are counted in it; those that
            // the shops bring as they play are counted with the next save.
            if (SaveTransaction::IsOpen())
                SaveCount();
        });

        GeneratorsProgression& progression = generators->Progression();
        // The progression is held by reference, so it has to outlive this subscription.
        progression.OnMinLevelChange.Subscribe(this, [&progression](std::uint32_t previousMinLevel) {
            // The stored level is a record and only rises: with 10 stored, a minimum that drops
            // and climbs back to 8 is ignored, while 11 replaces it.
            if (progression.MinLevel() <= _general.MaxAllGeneratorsLevel)
                return;
            _general.MaxAllGeneratorsLevel = progression.MinLevel();
            OnMaxAllGeneratorsLevelChange.Raise(previousMinLevel);
        });
    }

    if (GeneralImprovementsModule* improvements = _context.ImproveGenerators()) {
        // One purchase can bring several improvements, so this does not go through Count: buying 3
        // together adds 3 and raises the event once, with 3 as its argument.
        improvements->Controller().OnImprovementPurchase.Subscribe(this, [this](const Improvements& bought) {
            const int count = static_cast<int>(bought.size());
            Increase(_general.TotalImproveGeneratorsPurchased, count);
            OnTotalImproveGeneratorsPurchasedChange.Raise(count);
            SaveCount();
        });
    }

    if (TemporaryBoostModule* boost = _context.TemporaryBoost())
        Count(boost->Controller().OnActiveBoostAdded, _general.TotalTemporaryBoostAdded,
              OnTotalTemporaryBoostAddedChange);
}

// These sources are static events, reached without the context, so there is no module to test for
// null as in CountProduction.
void GameStateManager::CountActivities() {
    Count(RewardEvents::OnSpinWheelTakeReward, _general.TotalWheelSpined, OnTotalWheelSpinedChange);
    Count(DynamicInteractiveElement::OnInteract, _general.TotalDynamicInteractiveElementsTouched,
          OnTotalDynamicInteractiveElementsTouchedChange);
    Count(DailyMissionsController::OnRewardClaim, _general.TotalDailyMissionsRewardTaken,
          OnTotalDailyMissionsRewardTakenChange);
    Count(RewardEvents::OnWatchVideoReward, _general.TotalRewardedAdsCompleted, OnTotalRewardedAdsChange);
    Count(RewardEvents::OnSpecialEventEndTakeReward, _general.TotalSpecialEventRedeemed, OnRedeemSpecialEvent);
}

void GameStateManager::CountCards() {
    // An upgrade counts as one whatever the second argument says. One subscription serves the four
    // rarities, and the card's rarity key picks the total.
    Card::OnPurchaseUpgrade.Subscribe(this, [this](Card& card, std::int64_t) {
        CountByKey(card.Model().Rarity().Key(),
                   {{"Common", _cards.TotalCommonCardsUpgraded, OnTotalCommonCardsUpgradedChange},
                    {"Rare", _cards.TotalRareCardsUpgraded, OnTotalRareCardsUpgradedChange},
                    {"Epic", _cards.TotalEpicCardsUpgraded, OnTotalEpicCardsUpgradedChange},
                    {"Legendary", _cards.TotalLegendaryCardsUpgraded, OnTotalLegendaryCardsUpgradedChange}});
        SaveCount();
    });
    CardsPackController::OnCardsPackOpen.Subscribe(this, [this](CardsPackController& pack) {
        // The keys must match the pack's own letter for letter, and their word order differs:
        // ChestGold, but EpicChest. A pack with another key is not counted, though a save is still
        // requested.
        CountByKey(pack.Key(),
                   {{"ChestWood", _cards.TotalWoodChestOpened, OnTotalWoodChestOpenedChange},
                    {"ChestSilver", _cards.TotalSilverChestOpened, OnTotalSilverChestOpenedChange},
                    {"ChestGold", _cards.TotalGoldChestOpened, OnTotalGoldChestOpenedChange},
                    {"EpicChest", _cards.TotalEpicChestOpened, OnTotalEpicChestOpenedChange},
                    {"LegendaryChest", _cards.TotalLegendaryChestOpened, OnTotalLegendaryChestOpenedChange}});
        SaveCount();
    });
}

}
