/*
 * Fills a purchase popup with its caller's texts and picture, then passes each press of Confirm to
 * the view's subscribers. It keeps no record of what is on offer, so the subscriber must know what
 * it asked about.
 */
#include "game/screens/shop/ConfirmPurchaseScreen.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/shell/audio/GameAudioController.h"

namespace com::Ostavel::Mirefold {

void ConfirmPurchaseScreen::Describe(Type<ConfirmPurchaseScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("titleText", &ConfirmPurchaseScreen::_titleText)
        .Field("purchaseImage", &ConfirmPurchaseScreen::_purchaseImage)
        .Field("contentText", &ConfirmPurchaseScreen::_contentText)
        .Field("confirmButtonText", &ConfirmPurchaseScreen::_confirmButtonText)
        .Action("Confirm", &ConfirmPurchaseScreen::Confirm);
}

// Replaces all four parts together, so nothing of an earlier offer stays when the popup is used
// again.
void ConfirmPurchaseScreen::Setup(std::string_view title, Sprite* purchaseIcon, std::string_view content,
                                  std::string_view confirmButton) {
    _titleText->SetText(title);
    _purchaseImage->SetSprite(purchaseIcon);
    _contentText->SetText(content);
    _confirmButtonText->SetText(confirmButton);
}

void ConfirmPurchaseScreen::Confirm() {
    GameAudioController::Instance()->PlayGenericButtonSound();
    Context().OnConfirm.Raise();
}

}
