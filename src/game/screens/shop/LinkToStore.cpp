/*
 * Takes the player to the shop tab, and keeps its button usable only while three things hold: the
 * gate has opened, no caller has switched it off, and no tutorial is active. Each change of these
 * ends in ApplyState, which works the result out afresh.
 */
#include "game/screens/shop/LinkToStore.h"

#include "framework/core/modules/When.h"
#include "game/screens/shop/ShopView.h"
#include "game/state/player/GameStateManager.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {

void LinkToStore::Describe(Type<LinkToStore>& type) {
    type.Extends<ConditionGate>()
        .Field("linkEventButton", &LinkToStore::_linkEventButton)
        .Field("snapToOnShow", &LinkToStore::_snapToOnShow)
        .Field("hideOnDisable", &LinkToStore::_hideOnDisable)
        .FromScene("storeView", &LinkToStore::_storeView)
        .Action("GoToStore", &LinkToStore::GoToStore);
}

void LinkToStore::SetEnabled(bool enabled) {
    _enabled = enabled;
    ApplyState();
}

void LinkToStore::GoToStore() {
    // With the shop already showing in the menu, only what lies over it is hidden; otherwise the
    // menu itself must be reached first.
    if (_storeView->IsVisible() && _storeView->Menu().IsVisible())
        ViewManager::HideUntil(_storeView->Screen());
    else
        ViewManager::HideUntil(_storeView->Menu());
    _storeView->Menu().ShowStoreView(_snapToOnShow);
}

void LinkToStore::Start() {
    // Not unlocked yet, so this first pass puts the button out of use.
    ApplyState();
    WhenModulesLoaded(this, [this] {
        if (!Watch())
            Open();
    });
}

void LinkToStore::Open() {
    _isUnlocked = true;
    ApplyState();
    // Tutorials matter only from here on: while locked, the result is false whatever they do.
    GameStateManager::OnTutorialActiveChange.Subscribe(this, &LinkToStore::ApplyState);
}

void LinkToStore::ApplyState() {
    const bool isUsable = _isUnlocked && _enabled && !GameStateManager::IsTutorialActive();
    for (const auto& node : _hideOnDisable)
        node->SetActive(isUsable);
    _linkEventButton->SetEnabled(isUsable);
}

}
