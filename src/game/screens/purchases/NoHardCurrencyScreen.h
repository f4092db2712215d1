#pragma once

#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::HalcyraFramework {
inline namespace Economy {
class CurrencyModel;
}
inline namespace Generators {
class GeneratorsModule;
}
}

namespace com::Ostavel::Mirefold {

class EconomyView;
class InAppPurchaseView;
class NoHardCurrencyView;
class NotEnoughCurrencyFactory;
class PurchaseButton;

/// Sells a player who is short of hard currency enough of it, with some of the tower's income thrown in.
class NoHardCurrencyScreen : public ScreenOf<NoHardCurrencyView> {
public:
    static void Describe(Type<NoHardCurrencyScreen>& type);

    void Setup(double hardCurrencyNeeded);
    void Purchase();

private:
    struct Sale;

    NotEnoughCurrencyFactory* _notEnoughCurrencyFactory = nullptr;
    Handle<PurchaseButton> _purchaseButton;
    Handle<Text> _titleText;
    Handle<Text> _noHardCurrencyText;
    /// Only one of the two is active: the market's, or the special event's.
    std::vector<Handle<Node>> _marketPictures;
    std::vector<Handle<Node>> _eventPictures;
    /// The bonus, in seconds of production.
    int _timeJump = 0;
};

class NoHardCurrencyView : public ViewOf<NoHardCurrencyScreen> {
public:
    NoHardCurrencyView() : ViewOf({.onHideComesLast = true}) {}
    static void Describe(Type<NoHardCurrencyView>& type);

    /// Null, with nothing opened, when nothing is missing.
    NoHardCurrencyScreen* Show(double hardCurrencyNeeded);

    GeneratorsModule& GetGeneratorsModule() const { return *_generatorsModule; }
    EconomyView& GetEconomyView() const;
    InAppPurchaseView& GetInAppPurchaseView() const;

private:
    GeneratorsModule* _generatorsModule = nullptr;
    Handle<EconomyView> _economyView;
    Handle<InAppPurchaseView> _inAppPurchaseView;
};

}
