#pragma once

#include "engine/content/Resources.h"
#include "framework/production/economy/ICurrencyView.h"

namespace com::Ostavel {
class Sprite;
}

namespace com::Ostavel::HalcyraFramework::inline Economy {

enum class CurrencyType { SOFT_CURRENCY = 0, HARD_CURRENCY = 10 };

/// What a currency starts at and how it is shown. Its key names it in saves and is also its inline sprite.
class CurrencyModel final : public Asset {
public:
    static void Describe(Type<CurrencyModel>& type);

    const std::string& Key() const { return AssetName(); }
    double StartingValue() const { return _startingValue; }
    CurrencyType GetCurrencyType() const { return _currencyType; }
    Color GetColor() const { return _color; }
    bool ShowDecimals() const { return _showDecimals; }
    Sprite* GetSprite() const { return _sprite; }
    Sprite* LargeIcon() const { return _largeIcon; }

    /// The scene's counter of this currency; null when it has none.
    template <class T = ICurrencyView>
    T* View() const {
        return dynamic_cast<T*>(_view.Get());
    }
    void Setup(ICurrencyView* view) { _view = view; }

    // Rich text. Each format begins with the currency's icon, outside any colour.
    const std::string& CurrencyPrefix() const;
    /// As "FFC233".
    const std::string& CurrencyColorString() const;
    std::string FormatWithColor(std::string_view text) const;
    std::string FormatCurrency(double value) const { return FormatCurrency(value, _showDecimals); }
    std::string FormatCurrency(double value, bool showDecimals) const;
    std::string FormatCurrencyWithColor(double value) const { return FormatCurrencyWithColor(value, _showDecimals); }
    std::string FormatCurrencyWithColor(double value, bool showDecimals) const;
    /// With all its digits below `minValueForSuffix`.
    std::string SmartFormat(double value, double minValueForSuffix) const;
    std::string SmartFormatWithColor(double value, double minValueForSuffix) const;

private:
    std::string SmartNumber(double value, double minValueForSuffix) const;

    double _startingValue = 0;
    CurrencyType _currencyType = CurrencyType::SOFT_CURRENCY;
    Color _color;
    bool _showDecimals = false;
    Sprite* _sprite = nullptr;
    Sprite* _largeIcon = nullptr;

    Handle<ICurrencyView> _view;
    mutable std::string _currencyPrefix;
    mutable std::string _currencyColorString;
};

}
