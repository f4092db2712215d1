/*
 * Works backwards: it starts from a generator's figures with the multipliers in force and divides
 * out those whose tick is off. Setup joins ticks, boosts and cards into the single OnChange event,
 * on which the screens ask for their figures again. Setup must come first, as it stores the
 * sources that the other methods read.
 */
#include "game/screens/market/information/IncomeFilters.h"

#include "engine/text/Text.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "game/screens/market/information/IncomeSources.h"
#include "kit/widgets/FilterTick.h"

namespace com::Ostavel::Mirefold {

void IncomeFilters::Describe(Type<IncomeFilters>& type) {
    type.Extends<Behaviour>()
        .Field("temporaryBoostFilterTick", &IncomeFilters::_temporaryBoostFilterTick)
        .Field("prestigeFilterTick", &IncomeFilters::_prestigeFilterTick)
        .Field("generalImprovementsFilterTick", &IncomeFilters::_generalImprovementsFilterTick)
        .Field("cardsFilterTick", &IncomeFilters::_cardsFilterTick);
}

void IncomeFilters::Setup(IncomeSources& sources) {
    _sources = &sources;
    const auto announce = [this] { OnChange.Raise(); };
    sources.GetTemporaryBoostModule().Controller().OnActiveBoostChange.Subscribe(this, announce);
    for (const auto& tick :
         {_temporaryBoostFilterTick, _prestigeFilterTick, _generalImprovementsFilterTick, _cardsFilterTick})
        tick->OnSelectedChange.Subscribe(this, announce);
    for (const auto& card : sources.GetCardsModule().Controller().Cards())
        card->OnLevelChange.Subscribe(this, announce);
}

void IncomeFilters::WriteLabelsFor(const Generator& generator) {
    const auto write = [](FilterTick& tick, const char* term, double figure) {
        tick.LabelText().SetText(Localization::Translate(term, BigNumbersHelper::FormatWithSuffix(figure)));
    };
    const GeneratorModifiers& cards = _sources->CardsModifiers(generator);
    _temporaryBoostFilterTick->LabelText().SetText(
        Localization::Translate("GeneratorInfo_Filter_TemporaryBoostMultiplier", _sources->BoostMultiplier()));
    write(*_prestigeFilterTick, "GeneratorInfo_Filter_PrestigeMultiplier", _sources->PrestigeMultiplier());
    write(*_generalImprovementsFilterTick, "GeneratorInfo_Filter_GeneralImprovesMultiplier",
          _sources->ImprovementsMultiplier(generator));
    // A gain in percent, unlike the plain multipliers above. The rate is a time, so a smaller
    // multiplier earns more: power 3 and rate 0.5 give 3 / 0.5 = 6, and (6 - 1) * 100 is shown as
    // 500.
    write(*_cardsFilterTick, "GeneratorInfo_Filter_CardsMultiplier",
          (cards.powerMultiplier / cards.rateMultiplier - 1) * 100);
}

IncomeFilters::Figures IncomeFilters::FiguresOf(const Generator& generator) const {
    // These values must already contain the multipliers, or dividing would take out too much. With
    // a power of 120, a boost of 2 and a prestige of 3, both unticked, income is 120 / 2 / 3 = 20.
    // No multiplier may be 0.
    Figures figures{generator.Power(), generator.ActualRate(), generator.UpgradeCost()};
    if (!_temporaryBoostFilterTick->Selected())
        figures.income /= _sources->BoostMultiplier();
    if (!_prestigeFilterTick->Selected())
        figures.income /= _sources->PrestigeMultiplier();
    if (!_generalImprovementsFilterTick->Selected())
        figures.income /= _sources->ImprovementsMultiplier(generator);
    // Cards also act on rate and cost. With multipliers of 2 for power and 0.5 for rate, 100 every
    // 2 seconds becomes 50 every 4, so income per second falls from 50 to 12.5.
    if (!_cardsFilterTick->Selected()) {
        const GeneratorModifiers& cards = _sources->CardsModifiers(generator);
        figures.income /= cards.powerMultiplier;
        figures.rate /= cards.rateMultiplier;
        figures.upgradeCost /= cards.upgradeCostMultiplier;
    }
    return figures;
}

// Looks at the cards tick alone; the other ticks reach the offline reward through the income that
// the caller multiplies by this.
double IncomeFilters::OfflineMultiplier() const {
    const double inForce = _sources->GetGeneratorsModule().Offline().OfflineRewardMultiplier();
    return _cardsFilterTick->Selected() ? inForce
                                        : inForce / _sources->GetCardsModule().Controller().OfflineRewardMultiplier();
}

}
