/*
 * Writes one generator's level, next milestone, income figures and cards into the screen. The view
 * shows the screen when the tower raises OnShowInfo, and Setup fills it for the generator it is
 * given. After that, a change in the filters runs WriteFigures alone, so level and milestone stay
 * as Setup wrote them.
 */
#include "game/screens/market/information/GeneratorInfoScreen.h"

#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/screens/collection/cards/CardInfoScreen.h"
#include "game/screens/market/information/CardsInEffect.h"
#include "game/screens/market/information/IncomeFilters.h"
#include "game/screens/market/information/IncomeSources.h"

namespace com::Ostavel::Mirefold {

void GeneratorInfoScreen::Describe(Type<GeneratorInfoScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("titleText", &GeneratorInfoScreen::_titleText)
        .Field("iconImage", &GeneratorInfoScreen::_iconImage)
        .Field("levelText", &GeneratorInfoScreen::_levelText)
        .Field("levelSlider", &GeneratorInfoScreen::_levelSlider)
        .Field("levelSliderFillArea", &GeneratorInfoScreen::_levelSliderFillArea)
        .Field("levelSliderCompletedArea", &GeneratorInfoScreen::_levelSliderCompletedArea)
        .Field("levelMultiplierText", &GeneratorInfoScreen::_levelMultiplierText)
        .Field("incomeText", &GeneratorInfoScreen::_incomeText)
        .Field("rateText", &GeneratorInfoScreen::_rateText)
        .Field("incomePerSecondText", &GeneratorInfoScreen::_incomePerSecondText)
        .Field("purchaseCostText", &GeneratorInfoScreen::_purchaseCostText)
        .Field("filters", &GeneratorInfoScreen::_filters)
        .Field("cards", &GeneratorInfoScreen::_cards);
}

void GeneratorInfoScreen::Setup(Generator& generator) {
    // Stored first, because SetLevelInfo and WriteFigures take no argument and read it from here.
    _generator = &generator;
    _titleText->SetText(generator.Model().Name());
    _iconImage->SetSprite(generator.Model().Icon());
    SetLevelInfo();
    WriteFigures();
    const IncomeSources& sources = Context().Sources();
    _cards->Setup(sources.GetCardsModule().Manager().GetUnlockedCardsWithTarget(generator.Index()), sources,
                  Context().GetCardInfoView());
}

// IncomeFilters::Setup subscribes to boosts, ticks and cards, so it is kept out of Setup, where a
// second generator would subscribe it all again. WriteFigures needs the generator that Setup
// stores.
void GeneratorInfoScreen::OnSetup() {
    _filters->Setup(Context().Sources());
    _filters->OnChange.Subscribe(this, &GeneratorInfoScreen::WriteFigures);
}

void GeneratorInfoScreen::SetLevelInfo() {
    _levelText->SetText(std::to_string(_generator->Level()));
    const auto rate = _generator->NextRateMultiplier();
    const auto power = _generator->NextPowerMultiplier();
    // The rate milestone is announced if it lies at a lower level than the power one; on a tie the
    // power one is tried. A factor of 1 means there is no multiplier to announce. The rate is a
    // time, so a factor of 0.5 is written as 1 / 0.5 = 2.
    if (rate.factor != 1 && rate.level < power.level) {
        _levelMultiplierText->SetText(
            Localization::Translate("GeneratorInfo_RateMultiplier", rate.level, 1 / rate.factor));
        ShowWayBetween(_generator->RateMultiplierLevel(), rate.level);
    } else if (power.factor != 1) {
        _levelMultiplierText->SetText(Localization::Translate("GeneratorInfo_PowerMultiplier", power.level,
                                                              _generator->Context().CollectCurrency()->Key(),
                                                              BigNumbersHelper::FormatWithSuffix(power.factor)));
        ShowWayBetween(_generator->PowerMultiplierLevel(), power.level);
    } else {
        _levelMultiplierText->SetActive(false);
    }
}

// Both milestones are levels, and lastMilestone must lie below nextMilestone, since their
// difference is unsigned and would wrap. From 10 to 25 the span is 14: level 17 gives 7 / 14 =
// 0.5, and level 24 already fills the bar, one level before the milestone.
void GeneratorInfoScreen::ShowWayBetween(std::uint32_t lastMilestone, std::uint32_t nextMilestone) {
    const auto progress = static_cast<float>(_generator->Level() - lastMilestone);
    const auto span = static_cast<float>(nextMilestone - lastMilestone - 1);
    // Neighbouring milestones such as 10 and 11 give a span of 0. At level 10 this test then
    // holds, and the division by it is not reached.
    const bool isFull = progress >= span;
    _levelSlider->SetValue(isFull ? 1 : progress / span);
    _levelSliderFillArea->SetActive(!isFull);
    _levelSliderCompletedArea->SetActive(isFull);
}

void GeneratorInfoScreen::WriteFigures() {
    const auto write = [](Text& text, const char* term, const std::string& figure) {
        text.SetText(Localization::Translate(term, figure));
    };
    // Asked for once, so that the four texts agree. Income per second is derived from the other
    // two: 100 at a rate of 4 seconds is 25.
    const IncomeFilters::Figures figures = _filters->FiguresOf(*_generator);
    write(*_incomeText, "GeneratorInfo_Stats_Income", BigNumbersHelper::FormatWithSuffix(figures.income, true));
    write(*_rateText, "GeneratorInfo_Stats_Rate", BigNumbersHelper::FormatAsTime(figures.rate, true));
    write(*_purchaseCostText, "GeneratorInfo_Stats_PurchaseCost",
          BigNumbersHelper::FormatWithSuffix(figures.upgradeCost));
    write(*_incomePerSecondText, "GeneratorInfo_Stats_IncomePerSecond",
          BigNumbersHelper::FormatWithSuffix(figures.IncomePerSecond()));
    // The multipliers beside the ticks are written again too, since the boost or card behind the
    // change may have altered them.
    _filters->WriteLabelsFor(*_generator);
}

void GeneratorInfoView::Describe(Type<GeneratorInfoView>& type) {
    type.Extends<ScreenView>()
        .FromScene("sources", &GeneratorInfoView::_sources)
        .FromScene("cardInfoView", &GeneratorInfoView::_cardInfoView)
        .FromScene("generatorsView", &GeneratorInfoView::_generatorsView);
}

IncomeSources& GeneratorInfoView::Sources() const {
    return *_sources;
}

CardInfoView& GeneratorInfoView::GetCardInfoView() const {
    return *_cardInfoView;
}

void GeneratorInfoView::Start() {
    // A scene may come without the tower; the screen is then left to direct calls of Show, such as
    // those of GlobalInfoScreen.
    if (_generatorsView)
        _generatorsView->OnShowInfo.Subscribe(this, [this](Generator& generator) { Show(generator); });
}

}
