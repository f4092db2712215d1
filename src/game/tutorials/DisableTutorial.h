#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/core/modules/TutorialModule.h"
#include "framework/production/economy/CurrencyController.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

/// A debug aid: no tutorial runs, all count as completed, and the balances are topped up to their minimums.
class DisableTutorial final : public Behaviour {
public:
    static void Describe(Type<DisableTutorial>& type);

    /// The switch. Set it before the scene loads.
    static inline bool Disable = false;

private:
    void OnCreate() override;
    void Start() override;
    void CompleteAll();

    double _minSoftCurrency = 1e12;
    double _minHardCurrency = 1e6;
    CurrencyController* _softCurrency = nullptr;
    CurrencyController* _hardCurrency = nullptr;
    std::vector<TutorialModule*> _tutorials;
    Handle<Node> _tutorialControllersObject;
};

}
