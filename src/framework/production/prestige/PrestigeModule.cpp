/*
 * Copies the count and both amounts from the live controller into the save data that its
 * constructor later reads.
 */
#include "framework/production/prestige/PrestigeModule.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {

void PrestigeSaveData::Fill(PrestigeModule& module) {
    const PrestigeController& prestige = module.Controller();
    prestigeCount = prestige.PrestigesCount();
    currentExchangeCurrency = prestige.CurrentPrestigeCurrency();
    lastPrestigeCurrency = prestige.LastPrestigeCurrency();
}

}
