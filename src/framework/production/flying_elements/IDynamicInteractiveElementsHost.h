#pragma once

#include "engine/scene/Node.h"
#include "framework/production/economy/CurrencyController.h"

namespace com::Ostavel::HalcyraFramework::inline DynamicInteractiveElements {

/// The scene's side of the flying elements: where they fly, and how a prize is shown. A component implements it.
class IDynamicInteractiveElementsHost {
public:
    virtual ~IDynamicInteractiveElementsHost() = default;

    /// What the elements fly under. Their heights are made for a node at the centre of the view.
    virtual Node& ElementsParent() = 0;

    // Each sends a burst of an amount, already paid, from a point of the world to its counter.
    virtual void SoftCurrencyExplossion(double amount, Vector2 position) = 0;
    virtual void HardCurrencyExplossion(double amount, Vector2 position) = 0;
    /// Floats the amount up from a point of the world, with its tinted icon and no decimals, and keeps it on screen.
    virtual void PlayCurrencyText(CurrencyController& currency, double amount, Vector2 position,
                                  Callback onComplete) = 0;
};

}
