/*
 * Turns client counts and income multipliers into localized text. WriteHeldClients reads the
 * current values from the module and hands them to WriteClients, while WriteReward reads the
 * amount waiting and the multiplier that goes with it. Both paths format the multiplier through
 * Percent, so the figures look alike wherever they appear.
 */
#include "game/screens/prestige/PrestigeTexts.h"

#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "game/shell/currency/CurrencyView.h"

namespace com::Ostavel::Mirefold::PrestigeTexts {

std::string Percent(double multiplier) {
    // A multiplier of 1.5 becomes 150; a percent sign has to come from the translated term.
    return BigNumbersHelper::FormatWithSuffix(multiplier * 100);
}

void WriteClients(Text& currencyText, Text& bonusText, double currency, double multiplier) {
    currencyText.SetText(BigNumbersHelper::FormatWithSuffix(currency));
    bonusText.SetText(Localization::Translate("Prestige_CurrentMultiplier", Percent(multiplier)));
}

void WriteHeldClients(Text& currencyText, Text& bonusText, const PrestigeModule& prestige) {
    WriteClients(currencyText, bonusText, prestige.PrestigeCurrency()->Value(),
                 prestige.Controller().CurrentPrestigeMultiplier());
}

void WriteReward(Text& text, std::string_view term, const PrestigeModule& prestige) {
    const PrestigeController& controller = prestige.Controller();
    text.SetText(Localization::Translate(
        term, CurrencyView::FormatCurrency(*prestige.PrestigeCurrency(), controller.CurrentPrestigeCurrency()),
        Percent(controller.PrestigeMultiplier())));
}

}
