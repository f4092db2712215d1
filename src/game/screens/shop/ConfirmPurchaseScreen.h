#pragma once

#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Image;
class Sprite;
class Text;
}

namespace com::Ostavel::Mirefold {

class ConfirmPurchaseView;

/// Asks before something is bought with the game's own money.
class ConfirmPurchaseScreen : public ScreenOf<ConfirmPurchaseView> {
public:
    static void Describe(Type<ConfirmPurchaseScreen>& type);

    void Setup(std::string_view title, Sprite* purchaseIcon, std::string_view content, std::string_view confirmButton);
    void Confirm();

private:
    Handle<Text> _titleText;
    Handle<Image> _purchaseImage;
    Handle<Text> _contentText;
    Handle<Text> _confirmButtonText;
};

class ConfirmPurchaseView : public ViewOf<ConfirmPurchaseScreen> {
public:
    ConfirmPurchaseView() : ViewOf({.camera = ViewOptions::Camera::Untouched}) {}

    /// For every press. The popup stays open: the subscriber buys, and hides it.
    Event<> OnConfirm;
};

}
