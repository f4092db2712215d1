/*
 * Ties the rating settings to their field names and fills the save data from the live controller.
 */
#include "framework/services/rate_us/RateUsModule.h"

namespace com::Ostavel::HalcyraFramework::inline RateUs {

void RateUsSettings::Describe(Type<RateUsSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Field("androidRateUsUrl", &RateUsSettings::androidRateUsUrl)
        .Field("iOsRateUsUrl", &RateUsSettings::iOsRateUsUrl)
        .Field("showCondition", &RateUsSettings::showCondition)
        .Field("maxDisplays", &RateUsSettings::maxDisplays)
        .Field("sessionsWithoutPopupNeeded", &RateUsSettings::sessionsWithoutPopupNeeded)
        .Field("showInFirstSession", &RateUsSettings::showInFirstSession);
}

// Needs the controller to exist, since the values are its current ones and not those last loaded.
// A save after AddDisplay thus writes 0 sessions and the raised display count.
void RateUsSaveData::Fill(const RateUsModule& module) {
    const RateUsController& controller = module.Controller();
    rateState = controller.RateState();
    sessionsWithoutPopUp = controller.SessionsWithoutPopUp();
    timesDisplayed = controller.TimesDisplayed();
}

}
