#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "framework/production/flying_elements/DynamicInteractiveElementsModule.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

class EconomyView;

/// Sends each announced prize flying under its own node, and shows what a caught one pays.
class DynamicInteractiveElementsView : public Behaviour, public IDynamicInteractiveElementsHost {
public:
    static void Describe(Type<DynamicInteractiveElementsView>& type);

    Node& ElementsParent() override { return GetNode(); }
    void SoftCurrencyExplossion(double amount, Vector2 position) override;
    void HardCurrencyExplossion(double amount, Vector2 position) override;
    void PlayCurrencyText(CurrencyController& currency, double amount, Vector2 position, Callback onComplete) override;

private:
    void Start() override;

    DynamicInteractiveElementsModule* _dynamicInteractiveElements = nullptr;
    Handle<EconomyView> _economyView;
    /// On a canvas.
    Handle<Node> _textsParent;
};

}
