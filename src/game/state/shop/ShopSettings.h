#pragma once

#include "engine/localization/Term.h"
#include "framework/production/economy/CurrencyPrice.h"
#include "game/state/Framework.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {
class InAppPurchaseProduct;
}

namespace com::Ostavel::Mirefold {

class CardsPack;

/// An amount of currency that the shop sells for money, or gives away now and then.
class CurrencyPack final : public Asset {
public:
    enum class ETag { None, MostPopular, BestValue };

    static void Describe(Type<CurrencyPack>& type);

    const std::string& Key() const { return AssetName(); }
    bool IsFree() const { return _isFree; }
    /// Null for a free pack.
    InAppPurchaseProduct* IapProduct() const { return _iapProduct; }
    CurrencyController* Currency() const { return _currency; }
    int RewardValue() const { return _rewardValue; }
    ETag Tag() const { return _tag; }
    Sprite* Icon() const { return _icon; }

private:
    bool _isFree = false;
    InAppPurchaseProduct* _iapProduct = nullptr;
    CurrencyController* _currency = nullptr;
    int _rewardValue = 0;
    ETag _tag = ETag::None;
    Sprite* _icon = nullptr;
};

/// Some hours of income at once, for hard currency.
class TimeJump final : public Asset, public ICurrencyPriceable {
public:
    static void Describe(Type<TimeJump>& type);

    const std::string& Key() const { return AssetName(); }
    /// In seconds.
    int Time() const { return _time; }
    CurrencyPrice& Price() override { return _price; }
    const Term& NameTerm() const { return _nameTerm; }
    std::string Name() const { return _nameTerm.Translate(); }
    Sprite* Icon() const { return _icon; }

private:
    int _time = 0;
    CurrencyPrice _price;
    Term _nameTerm;
    Sprite* _icon = nullptr;
};

/// What the shop sells, in the order it shows it.
class ShopSettings final : public Asset {
public:
    static void Describe(Type<ShopSettings>& type);

    const std::vector<CardsPack*>& CardsPacks() const { return _cardsPacks; }
    const std::vector<CurrencyPack*>& CurrencyPacks() const { return _currencyPacks; }
    const std::vector<TimeJump*>& TimeJumps() const { return _timeJumps; }

    // Null when there is none.
    CurrencyPack* GetCurrencyPackByKey(std::string_view key) const;
    TimeJump* GetTimeJumpByKey(std::string_view key) const;

private:
    std::vector<CardsPack*> _cardsPacks;
    std::vector<CurrencyPack*> _currencyPacks;
    std::vector<TimeJump*> _timeJumps;
};

}
