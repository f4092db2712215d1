/*
 * Fills in the sign of an unbought shop and keeps it current: the name on a language change, the
 * price on a change of the cost multiplier, the button on a change of the purchase currency.
 * Purchase lets the tower take the money and the floor swap this panel for the opened one.
 */
#include "game/scene/tower/ClosedGeneratorPanel.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/production/generators/GeneratorModel.h"
#include "game/scene/tower/GeneratorPanel.h"
#include "game/scene/tower/GeneratorsView.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {

void ClosedGeneratorPanel::Describe(Type<ClosedGeneratorPanel>& type) {
    type.Extends<FloorContent>()
        .Field("purchaseNameText", &ClosedGeneratorPanel::_purchaseNameText)
        .Field("purchaseIconImage", &ClosedGeneratorPanel::_purchaseIconImage)
        .Field("purchaseButton", &ClosedGeneratorPanel::_purchaseButton)
        .Field("purchaseCostText", &ClosedGeneratorPanel::_purchaseCostText)
        .Action("Purchase", &ClosedGeneratorPanel::Purchase);
}

void ClosedGeneratorPanel::Init(GeneratorPanel& floor) {
    FloorContent::Init(floor);
    _purchaseIconImage->SetSprite(GetGenerator().Model().Icon());
    ShowName();
    ShowCost();

    GetGenerator().OnUpgradeCostMultiplierChange.Subscribe(this, &ClosedGeneratorPanel::ShowCost);
    Context().PurchaseCurrencyView().OnCurrencyChange.Subscribe(this, &ClosedGeneratorPanel::SetButtonInteractable);
    Localization::OnLocalizeEvent.Subscribe(this, &ClosedGeneratorPanel::ShowName);
}

void ClosedGeneratorPanel::Purchase() {
    // TryUpgrade raises the level before Open picks the content by it. Open destroys this panel,
    // so nothing here should use it afterwards.
    if (Context().TryUpgrade(GetGenerator()))
        GetGeneratorPanel().Open();
}

Button& ClosedGeneratorPanel::PurchaseButton() const {
    return *_purchaseButton;
}

void ClosedGeneratorPanel::ShowName() {
    _purchaseNameText->SetText(GetGenerator().Model().Name());
}

void ClosedGeneratorPanel::ShowCost() {
    _purchaseCostText->SetText(FormatUpgradeCost());
    // A new price can change whether the same balance covers it.
    SetButtonInteractable();
}

void ClosedGeneratorPanel::SetButtonInteractable() {
    _purchaseButton->SetEnabled(CanPayUpgrade());
}

}
