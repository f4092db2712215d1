#pragma once

#include "game/state/cards/packs/CardsPackController.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Image;
class PointerTrigger;
class Text;
}

namespace com::Ostavel::Mirefold {

class CardsPackConfirmPurchaseView;
class CurrencyView;
class NoHardCurrencyView;
class OpenCardsPacksView;

/// Says what a pack holds and costs, and buys it.
class CardsPackConfirmPurchaseScreen : public ScreenOf<CardsPackConfirmPurchaseView> {
public:
    static void Describe(Type<CardsPackConfirmPurchaseScreen>& type);

    void Setup(std::shared_ptr<CardsPackController> cardsPack);
    /// Buys and reveals the pack, or stays open under the offer to make up the shortfall.
    void Confirm();

    /// While set, neither the close button nor a tap beside the panel closes it.
    bool CloseLocked() const { return _closeLocked; }
    void SetCloseLocked(bool locked);

    /// A pack was paid for, and these cards are about to be revealed.
    static inline Event<CardsPackController&, const CardQuantities&> OnConfirmPurchase;

private:
    void ShowGuarantees();

    Handle<Text> _titleText;
    Handle<Image> _chestImage;
    Handle<Text> _infoText;
    Handle<Node> _cardsPackQuantityContainer;
    Prefab _atLeastCardsPanelPrefab;
    /// One of these two is shown, by whether the pack guarantees anything.
    Handle<Node> _guaranteesPanel;
    Handle<Node> _noGuaranteesPanel;
    Handle<Text> _confirmButtonText;
    Handle<Node> _closeButton;
    Handle<PointerTrigger> _closeTrigger;

    std::shared_ptr<CardsPackController> _cardsPack;
    bool _closeLocked = false;
};

/// Opened by a pack's tile, with the pack's controller.
class CardsPackConfirmPurchaseView : public ViewOf<CardsPackConfirmPurchaseScreen> {
public:
    CardsPackConfirmPurchaseView() : ViewOf({.camera = ViewOptions::Camera::Untouched}) {}
    static void Describe(Type<CardsPackConfirmPurchaseView>& type);

    OpenCardsPacksView& GetOpenCardsPacksView() const;
    NoHardCurrencyView& GetNoHardCurrencyView() const;
    CurrencyView& PurchaseCurrencyView() const;

private:
    Handle<OpenCardsPacksView> _openCardsPacksView;
    Handle<NoHardCurrencyView> _noHardCurrencyView;
};

}
