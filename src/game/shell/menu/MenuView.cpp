/*
 * Slides the bottom menu's panel up and down and keeps one feature's screen current in it. Going
 * to a tab or pressing it finds the page through PageOf, then PrepareShowPanelView or
 * SwitchPanelView makes its screen current and says whether the caller must show it. _isVisible
 * changes when a slide starts, whereas FinishHide clears up when the closing slide ends. In
 * between, the menu counts as hidden but still has its current panel and its place in ViewManager.
 */
#include "game/shell/menu/MenuView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/menu/MenuPage.h"
#include "game/shell/menu/SelectMenuButton.h"
#include "kit/cameras/VerticalDraggableCamera.h"
#include "kit/screens/Warning.h"

namespace com::Ostavel::Mirefold {
namespace {

// The panel's anchored height when closed; open, it rests at 0.
constexpr float closedHeight = -1300;
constexpr float slideTime = 0.25f;

}

void MenuView::Tab::Describe(Type<Tab>& type) {
    type.Field("page", &Tab::page).Field("button", &Tab::button).Field("warning", &Tab::warning);
}

// ShowStoreView and SwitchStoreView are overloaded, so the cast to Plain picks the versions
// without parameters. The other actions need no cast.
void MenuView::Describe(Type<MenuView>& type) {
    using Plain = void (MenuView::*)();
    type.Extends<ScreenBehaviour>()
        .Field("prestige", &MenuView::_prestige)
        .Field("improves", &MenuView::_improves)
        .Field("cards", &MenuView::_cards)
        .Field("store", &MenuView::_store)
        .Optional("settingsView", &MenuView::_settingsView)
        .Field("overlayImage", &MenuView::_overlayImage)
        .Field("menuPanel", &MenuView::_menuPanel)
        .Field("menuFrame", &MenuView::_menuFrame)
        .FromScene("cameraDrag", &MenuView::_cameraDrag)
        .Field("closeSelectButton", &MenuView::_closeSelectButton)
        .Field("gameSelectButton", &MenuView::_gameSelectButton)
        .Action("ShowPrestigeView", &MenuView::ShowPrestigeView)
        .Action("ShowImprovesView", &MenuView::ShowImprovesView)
        .Action("ShowCardsView", &MenuView::ShowCardsView)
        .Action("ShowStoreView", static_cast<Plain>(&MenuView::ShowStoreView))
        .Action("ShowSettings", &MenuView::ShowSettings)
        .Action("SwitchPrestigeView", &MenuView::SwitchPrestigeView)
        .Action("SwitchImprovesView", &MenuView::SwitchImprovesView)
        .Action("SwitchCardsView", &MenuView::SwitchCardsView)
        .Action("SwitchStoreView", static_cast<Plain>(&MenuView::SwitchStoreView))
        .Action("ShowPrestigeLockedWarning", &MenuView::ShowPrestigeLockedWarning)
        .Action("ShowImprovesLockedWarning", &MenuView::ShowImprovesLockedWarning)
        .Action("ShowCardsLockedWarning", &MenuView::ShowCardsLockedWarning)
        .Action("ShowStoreLockedWarning", &MenuView::ShowStoreLockedWarning);
}

bool MenuView::Show() {
    // On a menu that is already open, this only plays the button sound. SwitchTab relies on that
    // when the player changes from one tab to another.
    if (std::exchange(_isVisible, true)) {
        GameAudioController::Instance()->PlayGenericButtonSound();
        return false;
    }
    // The menu leaves ViewManager only in FinishHide, so when it is shown again during the closing
    // slide it is still there and must not be added twice.
    if (!ViewManager::Contains(*this))
        ViewManager::Add(*this);
    _cameraDrag->SetMovementLocked(true);
    ChangeMiddleTab(false);
    _overlayImage->SetActive(true);
    _menuFrame->SetActive(true);
    Slide(1, 0, Ease::OutBack, [this] { OnShow.Raise(); });
    GameAudioController::Instance()->PlayPanelOpenSound();
    return true;
}

void MenuView::Hide() {
    // The lock is tested first, so a refused Hide leaves _isVisible true.
    if (_closeLocked || !std::exchange(_isVisible, false))
        return;
    if (_currentSelectButton)
        _currentSelectButton->Unselect();
    // A panel that is still overshooting must not wind up any higher.
    Slide(0, closedHeight, _menuPanel->AnchoredPosition().y > 0 ? Ease::OutQuad : Ease::InBack,
          [this] { FinishHide(); });
    GameAudioController::Instance()->PlayPanelCloseSound();
    ChangeMiddleTab(true);
    _cameraDrag->SetMovementLocked(false);
}

// Hide would refuse a locked menu without a sound, so the lock is tested here to give the warning.
void MenuView::BackFromPage() {
    _closeLocked ? GameAudioController::Instance()->PlayWarningSound() : Hide();
}

template <class Page>
Page* MenuView::PageOf(const Tab& tab) {
    Page* page = tab.page->Get<Page>();
    if (!page)
        ShowLockedWarning(tab);
    return page;
}

void MenuView::ShowStoreView(EShopGroup snapTo, Deal* deal) {
    auto* shop = PageOf<IShopPage>(_store);
    if (!shop)
        return;
    // A newly current shop is shown at the section. One that was current already is only scrolled
    // there.
    if (PrepareShowPanelView(shop->PageScreen(), *_store.button))
        shop->ShowPageAt(snapTo, deal);
    else
        shop->SnapTo(snapTo, deal);
}

void MenuView::ShowSettings() {
    if (_settingsView)
        _settingsView->Present();
}

// The section matters only when the shop is to be shown. If it is already open, the press goes to
// Hide and snapTo is not used.
void MenuView::SwitchStoreView(EShopGroup snapTo) {
    auto* shop = PageOf<IShopPage>(_store);
    if (shop && SwitchPanelView(shop->PageScreen(), *_store.button)) {
        Show();
        shop->ShowPageAt(snapTo, nullptr);
    }
}

void MenuView::ShowTab(const Tab& tab) {
    auto* page = PageOf<IMenuPage>(tab);
    if (page && PrepareShowPanelView(page->PageScreen(), *tab.button))
        page->ShowPage();
}

void MenuView::SwitchTab(const Tab& tab) {
    auto* page = PageOf<IMenuPage>(tab);
    if (page && SwitchPanelView(page->PageScreen(), *tab.button)) {
        Show();
        page->ShowPage();
    }
}

void MenuView::ShowLockedWarning(const Tab& tab) {
    tab.warning->Show();
    GameAudioController::Instance()->PlayWarningSound();
}

// Show is called only on a hidden menu, so going to a feature in an open one does not play the
// button sound.
bool MenuView::PrepareShowPanelView(ScreenBehaviour& panel, SelectMenuButton& button) {
    if (!_isVisible)
        Show();
    const bool isNew = _currentPanel != &panel;
    SetCurrent(panel, button);
    return isNew;
}

// False means that the press was taken as a wish to close, even if the lock made Hide refuse.
// During the closing slide _isVisible is already false, so pressing the same tab opens the menu
// again.
bool MenuView::SwitchPanelView(ScreenBehaviour& panel, SelectMenuButton& button) {
    if (_isVisible && _currentPanel == &panel) {
        Hide();
        return false;
    }
    SetCurrent(panel, button);
    return true;
}

void MenuView::SetCurrent(ScreenBehaviour& panel, SelectMenuButton& button) {
    // The same button is left alone here; its Select then does nothing if it is selected already,
    // and lights it again after a Hide.
    if (_currentSelectButton && _currentSelectButton != &button)
        _currentSelectButton->Unselect();
    _currentSelectButton = &button;
    button.Select();
    if (_currentPanel && _currentPanel != &panel)
        _currentPanel->Hide();
    _currentPanel = &panel;
}

void MenuView::Slide(float overlayAlpha, float height, Ease ease, Callback onEnd) {
    // Opening and closing share one sequence. The earlier slide is killed first, or two would pull
    // the panel to different heights.
    _openingSequence.Kill();
    _openingSequence = Tweens::Sequence(this)
                           .Append(Tweens::Fade(_overlayImage, overlayAlpha, slideTime))
                           .Join(Tweens::AnchorMoveY(_menuPanel, height, slideTime).SetEase(ease));
    _openingSequence.OnComplete(this, std::move(onEnd));
}

void MenuView::FinishHide() {
    _overlayImage->SetActive(false);
    _menuFrame->SetActive(false);
    // Cleared so that the next visit to the same feature counts as new. Otherwise
    // PrepareShowPanelView would return false and the menu would open without showing the page.
    if (const auto panel = std::exchange(_currentPanel, nullptr))
        panel->Hide();
    ViewManager::Remove(*this);
    OnHide.Raise();
}

// Opening passes false: Home is unselected, then Close takes its place. Closing passes true: Close
// lights up, then Home takes its place, already selected.
void MenuView::ChangeMiddleTab(bool selected) {
    const auto coming = selected ? _gameSelectButton : _closeSelectButton;
    const auto leaving = selected ? _closeSelectButton : _gameSelectButton;
    const auto change = selected ? &SelectMenuButton::Select : &SelectMenuButton::Unselect;
    // The button to come is still in place when an earlier change was turned back before its swap,
    // so only its look has to change.
    if (coming->IsActiveSelf()) {
        (*coming.*change)({});
        return;
    }
    (*leaving.*change)([=] {
        leaving->SetActive(false);
        // The look is set before the button is activated. It must match the state just reached,
        // because the next change swaps the buttons only if Select or Unselect finds something to
        // alter.
        coming->SetSelected(selected);
        coming->SetActive(true);
    });
}

}
