#pragma once

#include "engine/tween/Tween.h"
#include "game/state/Framework.h"
#include "kit/screens/ScreenBehaviour.h"

namespace com::Ostavel {
class Graphic;
class ScreenView;
class VerticalDraggableCamera;
class Warning;
}

namespace com::Ostavel::HalcyraFramework::inline Deals {
class Deal;
}

namespace com::Ostavel::Mirefold {

class SelectMenuButton;

/// A section of the shop to scroll to.
enum class EShopGroup { None, Deal, CardsPacks, HardCurrencyPacks, TimeJumps, PiggyBank };

/// The bar of tabs at the bottom, and the panel that slides up over the tower with one feature's screen in it.
class MenuView : public ScreenBehaviour {
public:
    /// One feature's place in the menu. It counts as locked until a view (MenuPage.h) is put on its page.
    struct Tab {
        static void Describe(Type<Tab>& type);

        Handle<Node> page;
        Handle<SelectMenuButton> button;
        Handle<Warning> warning;
    };

    static void Describe(Type<MenuView>& type);

    // The panel. OnShow and OnHide come when it has finished sliding.
    bool Show() override;
    void Hide() override;
    /// From Show until the start of Hide.
    bool IsVisible() const { return _isVisible; }
    /// While set, nothing closes the menu.
    bool CloseLocked() const { return _closeLocked; }
    void SetCloseLocked(bool locked) { _closeLocked = locked; }
    /// What the back key does on a feature's screen: closes the menu, or warns that it is locked open.
    void BackFromPage();

    // Going to a feature, which leaves it open when it is there already.
    void ShowPrestigeView() { ShowTab(_prestige); }
    void ShowImprovesView() { ShowTab(_improves); }
    void ShowCardsView() { ShowTab(_cards); }
    void ShowStoreView() { ShowTab(_store); }
    /// Only scrolls a shop that is open.
    void ShowStoreView(EShopGroup snapTo, Deal* deal = nullptr);
    /// The settings open as a screen of their own.
    void ShowSettings();

    // Pressing a tab, which closes the menu when that feature is open.
    void SwitchPrestigeView() { SwitchTab(_prestige); }
    void SwitchImprovesView() { SwitchTab(_improves); }
    void SwitchCardsView() { SwitchTab(_cards); }
    void SwitchStoreView() { SwitchTab(_store); }
    void SwitchStoreView(EShopGroup snapTo);

    // Pressing a tab that is still locked.
    void ShowPrestigeLockedWarning() { ShowLockedWarning(_prestige); }
    void ShowImprovesLockedWarning() { ShowLockedWarning(_improves); }
    void ShowCardsLockedWarning() { ShowLockedWarning(_cards); }
    void ShowStoreLockedWarning() { ShowLockedWarning(_store); }

protected:
    // For a menu with a further tab.
    void ShowTab(const Tab& tab);
    void SwitchTab(const Tab& tab);
    void ShowLockedWarning(const Tab& tab);

private:
    // Each makes the panel the current one, and says whether the caller is now to show it.
    bool PrepareShowPanelView(ScreenBehaviour& panel, SelectMenuButton& button);
    bool SwitchPanelView(ScreenBehaviour& panel, SelectMenuButton& button);
    void SetCurrent(ScreenBehaviour& panel, SelectMenuButton& button);

    /// The view on the tab's page. Without one it warns, and gives null.
    template <class Page>
    Page* PageOf(const Tab& tab);
    void Slide(float overlayAlpha, float height, Ease ease, Callback onEnd);
    void FinishHide();
    /// Home stands for the closed menu and Close for the open one; they share the middle of the bar.
    void ChangeMiddleTab(bool selected);

    Tab _prestige;
    Tab _improves;
    Tab _cards;
    Tab _store;
    Handle<ScreenView> _settingsView;
    Handle<Graphic> _overlayImage;
    /// Stays active, so that the views on its pages start with the scene. Closed, it has nothing to show but the frame.
    Handle<Node> _menuPanel;
    Handle<Node> _menuFrame;
    Handle<VerticalDraggableCamera> _cameraDrag;
    Handle<SelectMenuButton> _closeSelectButton;
    Handle<SelectMenuButton> _gameSelectButton;

    Sequence _openingSequence;
    Handle<SelectMenuButton> _currentSelectButton;
    Handle<ScreenBehaviour> _currentPanel;
    bool _closeLocked = false;
    bool _isVisible = false;
};

}
