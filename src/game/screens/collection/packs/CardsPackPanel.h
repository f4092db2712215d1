#pragma once

#include "game/state/cards/packs/CardsPackController.h"
#include "kit/screens/ScreenOf.h"

namespace com::Ostavel {
class Button;
class Image;
class Text;
}

namespace com::Ostavel::Mirefold {

class CardsPackConfirmPurchaseView;

/// The shop's tile for one pack. A tap on it asks the player to confirm the purchase.
class CardsPackPanel : public Behaviour {
public:
    static void Describe(Type<CardsPackPanel>& type);

    /// `screen` is the shop's, inside the menu.
    void Setup(TransientScreen& screen, std::shared_ptr<CardsPackController> cardsPack);
    /// Does nothing unless both the shop and the menu are open.
    void Purchase();

    Button& PurchaseButton() const;

    static inline Event<CardsPackController&> OnInteract;

private:
    Handle<Image> _cardsPackImage;
    Handle<Text> _nameText;
    Handle<Text> _purchaseCostText;
    Handle<Button> _purchaseButton;
    Handle<CardsPackConfirmPurchaseView> _confirmPurchaseView;

    Handle<TransientScreen> _screen;
    std::shared_ptr<CardsPackController> _cardsPack;
};

}
