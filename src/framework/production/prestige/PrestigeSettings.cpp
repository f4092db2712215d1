/*
 * Binds the prestige settings to the names they have in the configuration data, on top of the
 * persistence settings.
 */
#include "framework/production/prestige/PrestigeSettings.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {

// The four equations must be present, since their getters dereference them. The two that convert
// between the currencies are given the prestige count and an amount, the other two the count
// alone. Both currencies are needed too: the controller uses them from its constructor and Init
// on.
void PrestigeSettings::Describe(Type<PrestigeSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Field("minPrestigeFactorEquation", &PrestigeSettings::_minPrestigeFactorEquation)
        .Field("exchange2PrestigeCurrencyEquation", &PrestigeSettings::_exchange2PrestigeCurrencyEquation)
        .Field("prestige2ExchangeCurrencyEquation", &PrestigeSettings::_prestige2ExchangeCurrencyEquation)
        .Field("prestigeCurrencyMultiplierFactorEquation", &PrestigeSettings::_prestigeCurrencyMultiplierFactorEquation)
        .Field("resetProgressOnPrestige", &PrestigeSettings::_resetProgressOnPrestige)
        .Field("noResetProgressOnPrestigePrice", &PrestigeSettings::_noResetProgressOnPrestigePrice)
        .Field("resetProgressActions", &PrestigeSettings::_resetProgressActions)
        .Field("firstPrestigeHasNoProgress", &PrestigeSettings::_firstPrestigeHasNoProgress)
        .Field("prestigeCurrency", &PrestigeSettings::_prestigeCurrency)
        .Field("exchangeCurrency", &PrestigeSettings::_exchangeCurrency);
}

}
