/*
 * Tracks one card's copies, level and call for attention. Changes of quantity and level raise the
 * card's own events, and each level reached is passed to the model's mechanics. The cost fields
 * always belong to the current level, so they are recomputed whenever it changes. All cards share
 * one count of those asking for attention.
 */
#include "game/state/cards/Card.h"

#include "framework/core/persistence/SaveTransaction.h"
#include "framework/production/economy/EconomyModule.h"
#include "game/state/cards/CardsModule.h"

namespace com::Ostavel::Mirefold {

Card::Card(CardsModule& context, CardModel& model) : _context(context), _model(model) {
    model.Setup(*this);
}

bool Card::Enabled() const {
    return _model.GetCardsSet()->IsUnlocked();
}

void Card::SetQuantity(int quantity) {
    const int before = std::exchange(_quantity, quantity);
    if (quantity == before)
        return;
    if (!IsOwned()) {
        LevelUp();
        SetNotify(true);
    } else if (HasUpgradeToNotify()) {
        SetNotify(true);
    }
    OnQuantityChange.Raise(*this, quantity - before);
}

int Card::GetTotalQuantity(int level, int quantity) const {
    double total = quantity;
    // Adds the price of each level already passed: level 3 with 4 in hand, after costs of 2 and 5,
    // gives 11. The sum is a double, so a huge one is capped at the largest int and does not
    // overflow.
    for (int passed = 1; passed < level; ++passed)
        total += _context.Controller().GetUpgradeCardsQuantityCost(passed);
    return Saturate<int>(total);
}

int Card::AddCardWithData(const CardData& data) {
    const int quantityAdded = GetTotalQuantity(data.level, data.quantity);
    // An owned card keeps its level and takes the other's whole worth as copies. One not yet owned
    // takes over level and quantity as they are.
    if (IsOwned()) {
        _quantity = Saturate<int>(static_cast<double>(_quantity) + quantityAdded);
        UpgradeNextLevelCost();
        NotifyIfDue();
    } else {
        Setup(data);
        OnLevelChange.Raise(*this);
        Init();
    }
    return quantityAdded;
}

bool Card::CanUpgrade() const {
    // The level is a single byte. Going past 255 would wrap to 0, which means not owned.
    return _quantity >= _nextLevelCardsQuantityCost && _level < std::numeric_limits<decltype(_level)>::max();
}

bool Card::CanPurchaseUpgrade() const {
    return CanUpgrade() && _context.PurchaseCurrency()->Value() >= _nextLevelHardCurrencyCost;
}

bool Card::Upgrade() {
    if (!CanPurchaseUpgrade())
        return false;
    SetQuantity(_quantity - _nextLevelCardsQuantityCost);
    // Copied because LevelUp overwrites the field with the next cost, while the event reports what
    // was paid.
    const double cost = _nextLevelHardCurrencyCost;
    CurrencyController& currency = *_context.PurchaseCurrency();
    currency.Substract(cost);
    LevelUp();
    // Joins the saves of cards and currency, so that neither is stored without the other.
    SaveTransaction upgrade;
    _context.SaveAsync();
    currency.Context()->Persistence().SaveAsync();
    OnPurchaseUpgrade.Raise(*this, Saturate<std::int64_t>(cost));
    return true;
}

void Card::SetViewed(bool viewed) {
    if (std::exchange(_viewed, viewed) != viewed) {
        OnViewed.Raise(*this);
        _context.SaveAsync();
    }
    // Outside the check above, so viewing an already viewed card still clears an upgrade notice.
    if (viewed)
        SetNotify(false);
}

void Card::SetLevelUpgradeNotified(int level) {
    if (std::exchange(_levelUpgradeNotified, level) != level)
        OnLevelUpgradeNotifiedChange.Raise(*this);
}

void Card::Setup(const CardData& data) {
    _level = data.level;
    _quantity = std::max(data.quantity, 0);
    _viewed = data.viewed;
    _levelUpgradeNotified = data.levelUpgradeNotified;
}

void Card::Init() {
    UpgradeNextLevelCost();
    // A card of a locked set gets its costs but applies no mechanics and asks for no attention.
    if (!Enabled())
        return;
    for (const CardMechanic& mechanic : _model.Mechanics())
        mechanic.Apply(_level);
    NotifyIfDue();
}

void Card::StaticDispose() {
    OnNotifyChange.Clear();
    OnPurchaseUpgrade.Clear();
}

void Card::Dispose() {
    OnLevelChange.Clear();
    OnQuantityChange.Clear();
    OnViewed.Clear();
    OnLevelUpgradeNotifiedChange.Clear();
    // Leaves the shared count without raising OnNotifyChange.
    if (std::exchange(_notify, false))
        --_notifiesCount;
}

void Card::LevelUp() {
    ++_level;
    for (const CardMechanic& mechanic : _model.Mechanics())
        mechanic.ApplyUpgrade(_level);
    UpgradeNextLevelCost();
    OnLevelChange.Raise(*this);
}

void Card::UpgradeNextLevelCost() {
    _nextLevelHardCurrencyCost = _model.Rarity().GetUpgradeCurrencyCost(_level);
    _nextLevelCardsQuantityCost = _context.Controller().GetUpgradeCardsQuantityCost(_level);
}

void Card::NotifyIfDue() {
    if (IsOwned() && (!_viewed || HasUpgradeToNotify()))
        SetNotify(true);
}

void Card::SetNotify(bool notify) {
    if (std::exchange(_notify, notify) == notify)
        return;
    const bool hadNotifies = HasNotifies();
    _notifiesCount += notify ? 1 : -1;
    // Only the steps between 0 and 1 are announced; going from 1 to 2 raises nothing.
    if (HasNotifies() != hadNotifies)
        OnNotifyChange.Raise(notify);
}

}
