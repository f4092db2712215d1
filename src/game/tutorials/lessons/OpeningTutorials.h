#pragma once

#include "game/tutorials/lessons/TutorialController.h"

/// \file
/// The tutorials on the first floor. The first three hand one overlay on to each other, and the third closes it.

namespace com::Ostavel::Mirefold {

/// Tobrin says hello, gives the bakery's price, shows the counters and has the bakery bought.
class PurchaseGeneratorTutorialController final : public TutorialControllerOf<PurchaseGeneratorTutorialModule> {
public:
    static void Describe(Type<PurchaseGeneratorTutorialController>& type);

private:
    Routine Script() override;
    Routine GiveThePrice();
    Routine ShowCounters();

    Handle<Node> _softCurrencyPanel;
    Handle<Node> _hardCurrencyPanel;
};

class CollectTutorialController final : public TutorialControllerOf<CollectTutorialModule> {
    Routine Script() override;
};

class UpgradeGeneratorTutorialController final : public TutorialControllerOf<UpgradeGeneratorTutorialModule> {
    Routine Script() override;
};

/// Introduces the first keeper, whenever one comes.
class AutoCollectTutorialController final : public TutorialControllerOf<AutoCollectTutorialModule> {
    Routine Script() override;

    std::optional<int> _floor;
};

}
