/*
 * Steps through a list of purchase sizes and tells the generators' controller how many levels the
 * next purchase buys. A positive entry is a fixed number of levels, set once. The other entries
 * are worked out from the balance, and worked out again whenever the balance or a shop's level
 * changes. That following lasts until the next step or until the controller is disposed.
 */
#include "game/scene/tower/LevelsUpgrade.h"

#include "engine/text/Text.h"
#include "framework/core/modules/When.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "game/scene/tower/GeneratorsView.h"

namespace com::Ostavel::Mirefold {

void LevelsUpgrade::Describe(Type<LevelsUpgrade>& type) {
    type.Extends<Behaviour>()
        .Field("generatorsView", &LevelsUpgrade::_generatorsView)
        .Field("levelsUpgradeText", &LevelsUpgrade::_levelsUpgradeText)
        .Field("levelsUpgrade", &LevelsUpgrade::_levelsUpgrade)
        .Action("NextLevelsUpgrade", &LevelsUpgrade::NextLevelsUpgrade);
}

void LevelsUpgrade::NextLevelsUpgrade() {
    // Without this, a balance change would later overwrite the fixed count of the entry stepped
    // to.
    StopFollowingBalance();
    // Wraps at the end: with three entries, index 2 goes to 3 % 3 = 0. The list needs at least one
    // entry. Start applies none, so the first press already moves on to index 1.
    _levelsUpgradeIndex = (_levelsUpgradeIndex + 1) % _levelsUpgrade.size();
    const int entry = _levelsUpgrade[_levelsUpgradeIndex];
    if (entry > 0) {
        _generatorsView->GetGeneratorsModule().Controller().SetNextUpgradeLevels(entry);
        _levelsUpgradeText->SetText(Format("x{0}", entry));
        return;
    }
    FitToBalance();
    _generatorsView->PurchaseCurrencyView().OnCurrencyChange.Subscribe(this, &LevelsUpgrade::FitToBalance);
    // A price too small to move the counter still raises the level that the step is counted from.
    for (const auto& generator : _generatorsView->GetGeneratorsModule().Controller().Generators())
        generator->OnLevelChange.Subscribe(this, &LevelsUpgrade::FitToLevel);
    _levelsUpgradeText->SetTerm(entry == AllAffordable ? "Generators_LevelsUpgrade_Max"
                                                       : "Generators_LevelsUpgrade_Next");
}

void LevelsUpgrade::Start() {
    WhenInitialized(this, &_generatorsView->GetGeneratorsModule(), &LevelsUpgrade::Initialize);
}

// Waits for the module to be initialized, since it needs the controller.
void LevelsUpgrade::Initialize() {
    _generatorsView->GetGeneratorsModule().Controller().OnDispose.Subscribe(this, &LevelsUpgrade::StopFollowingBalance);
}

void LevelsUpgrade::FitToBalance() {
    GeneratorsController& generators = _generatorsView->GetGeneratorsModule().Controller();
    const double balance = _generatorsView->PurchaseCurrencyView().CurrencyValue();
    if (_levelsUpgrade[_levelsUpgradeIndex] == ToNextMilestone)
        generators.SetNextUpgradeLevelsAsMaxLevel(balance);
    else
        generators.SetMaxUpgradeLevelsAsMaxLevel(balance);
}

void LevelsUpgrade::FitToLevel(std::uint32_t) {
    FitToBalance();
}

// Runs at each step and at disposal, also when nothing is being followed. The counter is looked up
// by its currency and skipped when there is none.
void LevelsUpgrade::StopFollowingBalance() {
    if (const auto counter = CurrencyView::Of(*_generatorsView->GetGeneratorsModule().PurchaseCurrency()))
        counter->OnCurrencyChange.Unsubscribe(this, &LevelsUpgrade::FitToBalance);
    for (const auto& generator : _generatorsView->GetGeneratorsModule().Controller().Generators())
        generator->OnLevelChange.Unsubscribe(this, &LevelsUpgrade::FitToLevel);
}

}
