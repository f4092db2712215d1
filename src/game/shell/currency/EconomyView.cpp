/*
 * Brings the scene's currency counters to life in two steps, each taken at once if its moment has
 * already come and otherwise left to a one-time subscription. The counters are first tied to their
 * currencies and later given their first amounts.
 */
#include "game/shell/currency/EconomyView.h"

#include "engine/scene/Prefab.h"
#include "framework/core/modules/ModulesManager.h"
#include "framework/production/economy/EconomyModule.h"

namespace com::Ostavel::Mirefold {

void EconomyView::Describe(Type<EconomyView>& type) {
    type.Extends<Behaviour>()
        .Field("economyModule", &EconomyView::_economyModule)
        .Field("softCurrencyView", &EconomyView::_softCurrencyView)
        .Field("hardCurrencyView", &EconomyView::_hardCurrencyView);
}

void EconomyView::Start() {
    std::ranges::copy(GetNode().GetAllInChildren<CurrencyView>(), std::back_inserter(_currenciesViews));
    if (_economyModule->IsInitialized())
        SetUpViews();
    else
        _economyModule->OnInitialize.SubscribeOnce(this, &EconomyView::SetUpViews);
}

void EconomyView::SetUpViews() {
    for (const auto& view : _currenciesViews)
        view->Setup();
    // This check is made only after the loop above, so Init never runs on a view before its Setup.
    if (ModulesManager& manager = *_economyModule->GetModulesManager(); manager.IsLoaded())
        InitViews();
    else
        manager.OnLoadComplete.SubscribeOnce(this, &EconomyView::InitViews);
}

void EconomyView::InitViews() {
    for (const auto& view : _currenciesViews)
        view->Init();
}

}
