#pragma once

#include "game/scene/tower/IGeneratorPanel.h"

namespace com::Ostavel {
class Button;
class Image;
class Text;
}

namespace com::Ostavel::Mirefold {

/// The sign on the curtain of a shop that is for sale.
class ClosedGeneratorPanel : public FloorContent {
public:
    static void Describe(Type<ClosedGeneratorPanel>& type);

    void Init(GeneratorPanel& floor) override;

    /// Buys the first level, and opens the floor.
    void Purchase();
    Button& PurchaseButton() const;

private:
    void ShowName();
    void ShowCost();
    void SetButtonInteractable();

    Handle<Text> _purchaseNameText;
    Handle<Image> _purchaseIconImage;
    Handle<Button> _purchaseButton;
    Handle<Text> _purchaseCostText;
};

}
