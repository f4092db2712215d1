/*
 * Switches a panel on or off by whether the reward can be taken. Once the module is initialized it
 * listens for timer refreshes and taken rewards, then calls ShowState itself for the state at that
 * moment. ShowState asks the controller afresh each time, so it keeps no state to fall out of
 * date.
 */
#include "game/shell/links/FreeCurrencyPackShortcut.h"

#include "engine/scene/Prefab.h"
#include "framework/core/modules/When.h"

namespace com::Ostavel::Mirefold {

void FreeCurrencyPackShortcut::Describe(Type<FreeCurrencyPackShortcut>& type) {
    type.Extends<Behaviour>()
        .Field("freeCurrencyPackModule", &FreeCurrencyPackShortcut::_freeCurrencyPackModule)
        .Field("freeCardsPackPanel", &FreeCurrencyPackShortcut::_freeCardsPackPanel);
}

void FreeCurrencyPackShortcut::Start() {
    WhenInitialized(this, _freeCurrencyPackModule, [this] {
        _freeCurrencyPackModule->Controller().OnTimerRefresh.Subscribe(this, &FreeCurrencyPackShortcut::ShowState);
        _freeCurrencyPackModule->Controller().OnTakeReward.Subscribe(this, &FreeCurrencyPackShortcut::ShowState);
        ShowState();
    });
}

void FreeCurrencyPackShortcut::ShowState() {
    _freeCardsPackPanel->SetActive(_freeCurrencyPackModule->Controller().CanTakeReward());
}

}
