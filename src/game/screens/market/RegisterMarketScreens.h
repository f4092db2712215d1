#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the screens that report on the tower and pay its rewards known to content.
void RegisterMarketScreens();

}
