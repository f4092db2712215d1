#pragma once

#include "game/state/cards/CardModel.h"
#include "game/state/cards/CardsSaveData.h"

namespace com::Ostavel::Mirefold {

/// What the player has of one card. The first copy brings level 1; each further level costs copies and hard currency.
class Card final : public Tracked {
public:
    Card(CardsModule& context, CardModel& model);

    CardsModule& Context() const { return _context; }
    CardModel& Model() const { return _model; }
    /// Whether its set is unlocked.
    bool Enabled() const;
    std::uint8_t Level() const { return _level; }
    bool IsOwned() const { return _level > 0; }

    // Copies. The quantity is those in hand; the total includes those spent on upgrades.
    int Quantity() const { return _quantity; }
    void SetQuantity(int quantity);
    int GetTotalQuantity() const { return GetTotalQuantity(_level, _quantity); }
    int GetTotalQuantity(int level, int quantity) const;
    /// Merges in a card that was won elsewhere, and returns the copies that was worth. The caller saves.
    int AddCardWithData(const CardData& data);

    // Upgrading.
    int NextLevelCardsQuantityCost() const { return _nextLevelCardsQuantityCost; }
    double NextLevelCurrencyCost() const { return _nextLevelHardCurrencyCost; }
    /// Whether there are copies enough.
    bool CanUpgrade() const;
    /// Whether there is currency enough as well.
    bool CanPurchaseUpgrade() const;
    /// False, with nothing changed, when it cannot be paid for.
    bool Upgrade();

    // Attention: a card asks for it when it is new or can be upgraded, until the player views it.
    bool Viewed() const { return _viewed; }
    void SetViewed(bool viewed);
    /// The level from which a possible upgrade is worth pointing out again.
    int LevelUpgradeNotified() const { return _levelUpgradeNotified; }
    void SetLevelUpgradeNotified(int level);
    static bool HasNotifies() { return _notifiesCount > 0; }

    // For the controller, in this order.
    void Setup(const CardData& data);
    void Init();
    static void StaticDispose();
    void Dispose();

    // All of these lose their subscribers when the cards module stops.
    /// True when the first card asks for attention, and false when the last one stops.
    static inline Event<bool> OnNotifyChange;
    /// With the hard currency paid.
    static inline Event<Card&, std::int64_t> OnPurchaseUpgrade;
    Event<Card&> OnLevelChange;
    /// With the change.
    Event<Card&, int> OnQuantityChange;
    Event<Card&> OnViewed;
    Event<Card&> OnLevelUpgradeNotifiedChange;

private:
    void LevelUp();
    void UpgradeNextLevelCost();
    bool HasUpgradeToNotify() const { return CanUpgrade() && _level >= _levelUpgradeNotified; }
    void NotifyIfDue();
    void SetNotify(bool notify);

    static inline int _notifiesCount = 0;

    CardsModule& _context;
    CardModel& _model;
    bool _viewed = false;
    std::uint8_t _level = 0;
    int _quantity = 0;
    int _nextLevelCardsQuantityCost = 0;
    double _nextLevelHardCurrencyCost = 0;
    int _levelUpgradeNotified = 0;
    bool _notify = false;
};

}
