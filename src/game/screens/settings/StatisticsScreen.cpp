/*
 * Fills a panel with earnings figures when it starts to show: one text for the totals, then one
 * row per generator. The figures come from the generators controller and the game state, and pass
 * through FormatAmount to become text. Nothing here updates them afterwards, so they stay as they
 * were at opening.
 */
#include "game/screens/settings/StatisticsScreen.h"

#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/state/player/GameStateManager.h"

namespace com::Ostavel::Mirefold {

void StatisticsScreen::Describe(Type<StatisticsScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("globalStatsText", &StatisticsScreen::_globalStatsText)
        .Field("generatorsStatsContent", &StatisticsScreen::_generatorsStatsContent)
        .Field("generatorStatsPanelPrefab", &StatisticsScreen::_generatorStatsPanelPrefab);
}

// Totals and rows share this method, so they are all written in the module's collect currency;
// rows reach it through the screen passed to Init.
std::string StatisticsScreen::FormatAmount(double amount) const {
    return CurrencyView::FormatCurrencyWithTint(*Context().GetGeneratorsModule().CollectCurrency(), amount, false);
}

void StatisticsScreen::OnShowStart() {
    const GeneratorsController& generators = Context().GetGeneratorsModule().Controller();
    _globalStatsText->SetText(Localization::Translate("Statistics_Global_Info",
                                                      FormatAmount(GameStateManager::TotalSoftCurrencyEarned()),
                                                      FormatAmount(generators.GetTotalPowerPerSecond(true))));
    for (const auto& generator : generators.Generators())
        _generatorStatsPanelPrefab.Instantiate<GeneratorStatsPanel>(_generatorsStatsContent).Init(*generator, *this);
}

void GeneratorStatsPanel::Describe(Type<GeneratorStatsPanel>& type) {
    type.Extends<Behaviour>()
        .Field("generatorIcon", &GeneratorStatsPanel::_generatorIcon)
        .Field("nameText", &GeneratorStatsPanel::_nameText)
        .Field("statisticsText", &GeneratorStatsPanel::_statisticsText);
}

// Uses the generator and the screen only during the call and keeps neither, so the row does not
// depend on how long they live.
void GeneratorStatsPanel::Init(const Generator& generator, const StatisticsScreen& screen) {
    _generatorIcon->SetSprite(generator.Model().Icon());
    _nameText->SetText(generator.Model().Name());
    _statisticsText->SetText(
        Localization::Translate("Statistics_Generator_Info", screen.FormatAmount(generator.GetPowerPerSecond(true))));
}

void StatisticsView::Describe(Type<StatisticsView>& type) {
    type.Extends<ScreenView>().Field("generatorsModule", &StatisticsView::_generatorsModule);
}

}
