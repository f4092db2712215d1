#pragma once

#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Button;
class Text;
}

namespace com::Ostavel::Mirefold {

class Card;
class CardInfoView;
class CardMechanicPanel;
class CardPanel;
class CardsView;
class CurrencyView;
class LevelUpEffect;
class MenuView;
class NoHardCurrencyView;
class ShopView;

/// One card, large, with what it does. It upgrades a card that the player has, and leads to the chests for any other.
class CardInfoScreen : public ScreenOf<CardInfoView> {
public:
    static void Describe(Type<CardInfoScreen>& type);

    void Setup(Card& card);

    void UpgradeCard();
    /// There are not copies enough.
    void UpgradeCardWarning();
    void GetIt();

private:
    void OnShowStart() override;
    void OnPanelArrive() override;

    void ShowNextUpgrade();

    Handle<Text> _rarityText;
    Handle<Button> _upgradeButton;
    Handle<Text> _upgradeCostText;
    Handle<Node> _getItButton;
    Handle<Text> _sentenceText;
    std::vector<Handle<CardMechanicPanel>> _mechanicsPanels;
    Handle<LevelUpEffect> _levelUpEffect;
    Handle<Node> _contentPanel;
    Handle<ShopView> _storeView;

    Handle<Card> _card;
    Handle<CardPanel> _cardPanel;
};

/// Opened by the card tiles of any screen.
class CardInfoView : public ViewOf<CardInfoScreen> {
public:
    CardInfoView() : ViewOf({.camera = ViewOptions::Camera::Untouched}) {}
    static void Describe(Type<CardInfoView>& type);

    /// Null, with nothing shown, while it is not enabled.
    CardInfoScreen* Show(Card& card) { return _enabled ? &ViewOf::Show(card) : nullptr; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    Event<> OnEnableChange;

    CardsView& GetCardsView() const;
    MenuView& GetMenuView() const;
    NoHardCurrencyView& GetNoHardCurrencyView() const;
    CurrencyView& PurchaseCurrencyView() const;

private:
    void HideStart() override;

    Handle<CardsView> _cardsView;
    Handle<NoHardCurrencyView> _noHardCurrencyView;
    bool _enabled = true;
};

}
