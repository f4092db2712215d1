/*
 * Declares the market-wide information screen and its view. The view has no sources of its own: it
 * hands on those of the GeneratorInfoView it holds, so both screens compute from the same modules.
 * The market screen also opens a single shop's screen through that view.
 */
#pragma once

#include "game/screens/market/information/GeneratorInfoScreen.h"

namespace com::Ostavel::Mirefold {

class GlobalInfoView;

/// The whole market's figures, its best and its weakest shop, and the cards that help every shop.
class GlobalInfoScreen : public ScreenOf<GlobalInfoView> {
public:
    static void Describe(Type<GlobalInfoScreen>& type);

    // Each opens that shop's own figures on top.
    void ShowMostProfitableInfo();
    void ShowLessProfitableInfo();

private:
    void OnSetup() override;

    // Runs once, from OnSetup, while WriteIncomes runs again on each change of the filters.
    void WriteTotals();
    void WriteIncomes();

    Handle<Text> _totalIncomeText;
    Handle<Text> _incomePerSecondText;
    Handle<Text> _offlineIncomeText;
    Handle<Text> _totalPrestigesText;
    Handle<Text> _prestigeCurrencyText;
    Handle<Text> _totalCardsText;
    Handle<Image> _mostProfitableIcon;
    Handle<Text> _mostProfitableText;
    Handle<Image> _lessProfitableIcon;
    Handle<Text> _lessProfitableText;
    Handle<IncomeFilters> _filters;
    Handle<CardsInEffect> _cards;

    // Both are picked by WriteIncomes, so the two Show methods need OnSetup to have run.
    Handle<Generator> _mostProfitable;
    Handle<Generator> _lessProfitable;
};

class GlobalInfoView : public ViewOf<GlobalInfoScreen> {
public:
    GlobalInfoView() : ViewOf({.identifier = EScreen::GlobalInfo, .onHideComesLast = true}) {}
    static void Describe(Type<GlobalInfoView>& type);

    GeneratorInfoView& GetGeneratorInfoView() const { return *_generatorInfoView; }
    IncomeSources& Sources() const { return _generatorInfoView->Sources(); }

private:
    Handle<GeneratorInfoView> _generatorInfoView;
};

}
