#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the popups of the daily missions and the daily gift known to content.
void RegisterDailyScreens();

}
