#pragma once

#include "game/shell/menu/MenuView.h"
#include "kit/screens/ViewOf.h"

/// \file
/// The bases of a view and screen that open inside the bottom menu.

namespace com::Ostavel::Mirefold {

/// A feature's view, as the menu sees it.
class IMenuPage {
public:
    virtual ~IMenuPage() = default;

    /// Makes the screen when there is none.
    virtual ScreenBehaviour& PageScreen() = 0;
    virtual void ShowPage() = 0;
};

/// The shop's view, which can also be sent to a section, or to one deal.
class IShopPage : public IMenuPage {
public:
    virtual void ShowPageAt(EShopGroup snapTo, Deal* deal) = 0;
    /// For a shop that is open.
    virtual void SnapTo(EShopGroup snapTo, Deal* deal) = 0;
};

/// The view of a feature in the menu. It lies on its tab's page, which its screen fills.
template <class TScreen, class Page = IMenuPage>
class MenuPageOf : public ViewOf<TScreen>, public Page {
public:
    MenuView& Menu() const { return *Handle<MenuView>(this->GetNode().template GetInParents<MenuView>()); }

    ScreenBehaviour& PageScreen() override { return this->FreshScreen(); }
    void ShowPage() override { this->Present(); }

protected:
    explicit MenuPageOf(EScreen identifier, bool onHideComesLast = true)
        : ViewOf<TScreen>({.identifier = identifier,
                           .camera = ViewOptions::Camera::Untouched,
                           .onHideComesLast = onHideComesLast}) {}
};

/// A screen in the menu, on which the back key closes the whole menu.
template <class TView>
class MenuScreenOf : public ScreenOf<TView> {
public:
    void Back() override { this->GetView().GetNode().template GetInParents<MenuView>()->BackFromPage(); }
};

}
