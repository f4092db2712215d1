#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the tap events' entrance, banner and screens known to content.
void RegisterTapEventScreens();

}
