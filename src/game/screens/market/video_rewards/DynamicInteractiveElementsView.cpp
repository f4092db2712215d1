/*
 * Connects the elements module to the scene. Once the module is initialized, each OnInvoke hands
 * its model this view as host, and the host calls come back here: explosions go on to the economy
 * view, and amounts become pooled texts.
 */
#include "game/screens/market/video_rewards/DynamicInteractiveElementsView.h"

#include "framework/core/modules/When.h"
#include "game/shell/currency/EconomyView.h"
#include "game/shell/effects/ObjectPoolsManager.h"

namespace com::Ostavel::Mirefold {

void DynamicInteractiveElementsView::Describe(Type<DynamicInteractiveElementsView>& type) {
    type.Extends<Behaviour>()
        .Field("dynamicInteractiveElements", &DynamicInteractiveElementsView::_dynamicInteractiveElements)
        .FromScene("economyView", &DynamicInteractiveElementsView::_economyView)
        .Field("textsParent", &DynamicInteractiveElementsView::_textsParent);
}

void DynamicInteractiveElementsView::SoftCurrencyExplossion(double amount, Vector2 position) {
    _economyView->SoftCurrencyExplossion(amount, position);
}

void DynamicInteractiveElementsView::HardCurrencyExplossion(double amount, Vector2 position) {
    _economyView->HardCurrencyExplossion(amount, position);
}

void DynamicInteractiveElementsView::PlayCurrencyText(CurrencyController& currency, double amount, Vector2 position,
                                                      Callback onComplete) {
    // The position is converted to the local space of the texts' parent, where the effect is
    // placed. The callback is captured by copy, so it outlives this call until the effect reports
    // back.
    ObjectPoolsManager::Instance()->GetCurrencyTextEffectPool().Activate(
        CurrencyView::FormatCurrencyWithTint(currency, amount), _textsParent, _textsParent->ToLocal(position), true,
        [onComplete](CurrencyTextEffect&) { onComplete(); });
}

void DynamicInteractiveElementsView::Start() {
    // The subscription waits for initialization because it goes through the module's controller.
    WhenInitialized(this, _dynamicInteractiveElements, [this] {
        _dynamicInteractiveElements->Controller().OnInvoke.Subscribe(
            this, [this](DynamicInteractiveElementModel& model) { model.InvokePrefab(*this); });
    });
}

}
