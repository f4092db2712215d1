/*
 * Adds up the income of the shops and writes the market's totals, its extremes and the cards.
 * OnSetup does all of it once; afterwards each change in the filters runs WriteIncomes again,
 * which also picks the shops that the two info actions open. The figures of WriteTotals do not
 * depend on the filters and are not written again.
 */
#include "game/screens/market/information/GlobalInfoScreen.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "game/screens/market/information/CardsInEffect.h"
#include "game/screens/market/information/IncomeFilters.h"
#include "game/screens/market/information/IncomeSources.h"
#include "game/state/player/GameStateManager.h"

namespace com::Ostavel::Mirefold {
namespace {

void Write(Text& text, const char* term, double figure, bool showDecimals = false) {
    text.SetText(Localization::Translate(term, BigNumbersHelper::FormatWithSuffix(figure, showDecimals)));
}

}

void GlobalInfoScreen::Describe(Type<GlobalInfoScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("totalIncomeText", &GlobalInfoScreen::_totalIncomeText)
        .Field("incomePerSecondText", &GlobalInfoScreen::_incomePerSecondText)
        .Field("offlineIncomeText", &GlobalInfoScreen::_offlineIncomeText)
        .Field("totalPrestigesText", &GlobalInfoScreen::_totalPrestigesText)
        .Field("prestigeCurrencyText", &GlobalInfoScreen::_prestigeCurrencyText)
        .Field("totalCardsText", &GlobalInfoScreen::_totalCardsText)
        .Field("mostProfitableIcon", &GlobalInfoScreen::_mostProfitableIcon)
        .Field("mostProfitableText", &GlobalInfoScreen::_mostProfitableText)
        .Field("lessProfitableIcon", &GlobalInfoScreen::_lessProfitableIcon)
        .Field("lessProfitableText", &GlobalInfoScreen::_lessProfitableText)
        .Field("filters", &GlobalInfoScreen::_filters)
        .Field("cards", &GlobalInfoScreen::_cards)
        .Action("ShowMostProfitableInfo", &GlobalInfoScreen::ShowMostProfitableInfo)
        .Action("ShowLessProfitableInfo", &GlobalInfoScreen::ShowLessProfitableInfo);
}

// Opens the shop that WriteIncomes picked last, so it matches the icon shown even after a tick has
// changed the ranking.
void GlobalInfoScreen::ShowMostProfitableInfo() {
    Context().GetGeneratorInfoView().Show(*_mostProfitable);
}

void GlobalInfoScreen::ShowLessProfitableInfo() {
    Context().GetGeneratorInfoView().Show(*_lessProfitable);
}

void GlobalInfoScreen::OnSetup() {
    IncomeSources& sources = Context().Sources();
    // Comes before WriteIncomes, which asks the filters for an offline multiplier that they work
    // out from these sources.
    _filters->Setup(sources);
    _filters->OnChange.Subscribe(this, &GlobalInfoScreen::WriteIncomes);
    WriteTotals();
    WriteIncomes();
    _cards->Setup(sources.GetCardsModule().Manager().GetUnlockedCardsWithTargetAll(), sources,
                  Context().GetGeneratorInfoView().GetCardInfoView());
}

void GlobalInfoScreen::WriteTotals() {
    const IncomeSources& sources = Context().Sources();
    const PrestigeModule& prestige = sources.GetPrestigeModule();
    Write(*_totalIncomeText, "GlobalInfo_Stats_TotalIncome", GameStateManager::TotalSoftCurrencyEarned(), true);
    // Counted from 1: before the first prestige the text says 1, and after two it says 3.
    _totalPrestigesText->SetText(
        Localization::Translate("GlobalInfo_Stats_TotalPrestiges", prestige.Controller().PrestigesCount() + 1));
    // During a special event the amount comes from the prestige controller, otherwise from the
    // value of the currency itself.
    Write(*_prestigeCurrencyText, "GlobalInfo_Stats_PrestigeCurrency",
          GameStateManager::IsSpecialEvent() ? prestige.Controller().CurrentPrestigeCurrency()
                                             : prestige.PrestigeCurrency()->Value());
    Write(*_totalCardsText, "GlobalInfo_Stats_TotalCards", sources.GetCardsModule().Controller().TotalOwnedCards());
}

void GlobalInfoScreen::WriteIncomes() {
    const GeneratorsModule& shops = Context().Sources().GetGeneratorsModule();
    // A shop of level 0 counts as 0 without being asked for figures. The ticks take effect here,
    // so the total and the ranking both follow them.
    const auto incomeOf = [this](const Generator& shop) {
        return shop.Level() == 0 ? 0 : _filters->FiguresOf(shop).IncomePerSecond();
    };
    double total = 0;
    // Both start at the first shop, so the list must not be empty, and both handles are set
    // whatever the incomes are.
    _mostProfitable = _lessProfitable = shops.Controller().Generators().front().get();
    for (const auto& shop : shops.Controller().Generators()) {
        const double income = incomeOf(*shop);
        total += income;
        // Strictly greater, so the earlier of two equal shops stays: incomes of 5, 20 and 20 pick
        // the second.
        if (income > incomeOf(*_mostProfitable))
            _mostProfitable = shop.get();
        if (income > 0 && income < incomeOf(*_lessProfitable))
            _lessProfitable = shop.get();
    }

    Write(*_incomePerSecondText, "GlobalInfo_Stats_IncomePerSecond", total);
    // In seconds, to match a total per second. A total of 10 over 7200 seconds is 72000, and an
    // offline multiplier of 0.5 makes that 36000; the hours shown are 7200 / 3600 = 2. Ticks other
    // than the one for cards have already acted on the total.
    const float maxTime = shops.Offline().MaxOfflineTime();
    _offlineIncomeText->SetText(Localization::Translate(
        "GlobalInfo_Stats_MaxOfflineReward",
        BigNumbersHelper::FormatWithSuffix(_filters->OfflineMultiplier() * (total * maxTime), true),
        Saturate<int>(maxTime / 3600)));

    const auto show = [&](const Generator& shop, Image& icon, Text& text, const char* term) {
        icon.SetSprite(shop.Model().Icon());
        text.SetText(Localization::Translate(term, shops.CollectCurrency()->Model().FormatCurrency(incomeOf(shop))));
    };
    show(*_mostProfitable, *_mostProfitableIcon, *_mostProfitableText, "GlobalInfo_Stats_MostProfitable");
    show(*_lessProfitable, *_lessProfitableIcon, *_lessProfitableText, "GlobalInfo_Stats_LessProfitable");
}

void GlobalInfoView::Describe(Type<GlobalInfoView>& type) {
    type.Extends<ScreenView>().FromScene("generatorInfoView", &GlobalInfoView::_generatorInfoView);
}

}
