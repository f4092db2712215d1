/*
 * Hands the counter and its text and economy view to the type registry together.
 */
#include "game/shell/currency/RegisterCounters.h"

#include "engine/content/Type.h"
#include "game/shell/currency/CurrencyText.h"
#include "game/shell/currency/EconomyView.h"

namespace com::Ostavel::Mirefold {

void RegisterCounters() {
    Types::Register<CurrencyText, CurrencyView, EconomyView>();
}

}
