#pragma once

#include "framework/services/purchases/InAppPurchaseResult.h"
#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

/// \file
/// The two popups that tell how a purchase went. Both views are shown with `Show(result)`.

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {
class InAppPurchasesModule;
}

namespace com::Ostavel::Mirefold {

class DeferredInAppPurchaseCompletedView;
class InAppPurchaseResponseView;

/// Says why a purchase failed, or that its payment is still to come.
class InAppPurchaseResponseScreen : public ScreenOf<InAppPurchaseResponseView> {
public:
    static void Describe(Type<InAppPurchaseResponseScreen>& type);

    void Setup(const InAppPurchaseResult& result);

private:
    Handle<Text> _titleText;
    Handle<Text> _contentText;
    // Tobrin's face for either case.
    Handle<Node> _errorPicture;
    Handle<Node> _deferredPicture;
};

class InAppPurchaseResponseView : public ViewOf<InAppPurchaseResponseScreen> {};

/// Announces a purchase that the store has delivered late. It is paid when this popup has closed.
class DeferredInAppPurchaseCompletedScreen : public ScreenOf<DeferredInAppPurchaseCompletedView> {
public:
    static void Describe(Type<DeferredInAppPurchaseCompletedScreen>& type);

    void Setup(const InAppPurchaseResult& result);

private:
    /// Takes {PRODUCT}.
    Handle<Text> _contentText;
};

class DeferredInAppPurchaseCompletedView : public ViewOf<DeferredInAppPurchaseCompletedScreen> {
public:
    /// What opens from OnHide then keeps the camera locked.
    DeferredInAppPurchaseCompletedView() : ViewOf({.onHideComesLast = true}) {}
    static void Describe(Type<DeferredInAppPurchaseCompletedView>& type);

    InAppPurchasesModule& GetInAppPurchasesModule() const { return *_inAppPurchasesModule; }

private:
    InAppPurchasesModule* _inAppPurchasesModule = nullptr;
};

}
