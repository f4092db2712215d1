/*
 * Fills the two purchase popups from a purchase result. One turns the result's state and error
 * into localization terms and a matching picture; the other names the product that has been
 * delivered late.
 */
#include "game/screens/purchases/PurchaseResultScreens.h"

#include "engine/core/EnumNames.h"
#include "engine/text/Text.h"
#include "framework/services/purchases/InAppPurchasesModule.h"

namespace com::Ostavel::Mirefold {

void InAppPurchaseResponseScreen::Describe(Type<InAppPurchaseResponseScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("titleText", &InAppPurchaseResponseScreen::_titleText)
        .Field("contentText", &InAppPurchaseResponseScreen::_contentText)
        .Field("errorPicture", &InAppPurchaseResponseScreen::_errorPicture)
        .Field("deferredPicture", &InAppPurchaseResponseScreen::_deferredPicture);
}

// The state is looked at before the error, since a deferred result can carry an error too. A state
// that is neither Deferred nor Error leaves both texts unchanged.
void InAppPurchaseResponseScreen::Setup(const InAppPurchaseResult& result) {
    const bool isDeferred = result.State() == EInAppPurchaseState::Deferred;
    _errorPicture->SetActive(!isDeferred);
    _deferredPicture->SetActive(isDeferred);
    if (isDeferred && result.Error() != EInAppPurchaseError::None) {
        // The payment waits for the store's disk, not for the player's bank.
        _titleText->SetTerm("Purchase_Unsaved_Title");
        // The term ends in the error's name, so each error that can come with a deferred payment
        // needs a term of its own.
        _contentText->SetTerm("Purchase_Deferred_" + std::string(NameOf(result.Error())));
    } else if (isDeferred) {
        // Deferred without an error is the ordinary wait for a payment to go through.
        _titleText->SetTerm("Purchase_Deferred_Title");
        _contentText->SetTerm("Purchase_Deferred_PendingTransaction");
    } else if (result.State() == EInAppPurchaseState::Error) {
        const std::string name(NameOf(result.Error()));
        // Paid for: nothing about the sale went wrong.
        _titleText->SetTerm(result.Error() == EInAppPurchaseError::Unsaved ? "Purchase_Unsaved_Title"
                                                                           : "Purchase_Error_Title");
        // An error value without a name falls back to its number: 42 would look up
        // Purchase_Error_42.
        _contentText->SetTerm("Purchase_Error_" +
                              (name.empty() ? std::to_string(static_cast<int>(result.Error())) : name));
    }
}

void DeferredInAppPurchaseCompletedScreen::Describe(Type<DeferredInAppPurchaseCompletedScreen>& type) {
    type.Extends<ScreenBehaviour>().Field("contentText", &DeferredInAppPurchaseCompletedScreen::_contentText);
}

void DeferredInAppPurchaseCompletedScreen::Setup(const InAppPurchaseResult& result) {
    // The settings may no longer know a product that was bought earlier. The popup then shows the
    // bare product id, so the announcement still appears.
    const auto* product = Context().GetInAppPurchasesModule().Settings().GetProductByProductId(result.ProductId());
    _contentText->SetParameter("PRODUCT", product ? product->MainProductData().LocalizedName() : result.ProductId());
}

void DeferredInAppPurchaseCompletedView::Describe(Type<DeferredInAppPurchaseCompletedView>& type) {
    // The screen's Setup reaches the product settings through this module and dereferences it
    // unchecked, so content has to fill the field.
    type.Extends<ScreenView>().Field("inAppPurchasesModule",
                                     &DeferredInAppPurchaseCompletedView::_inAppPurchasesModule);
}

}
