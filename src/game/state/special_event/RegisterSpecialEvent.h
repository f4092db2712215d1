#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the special event and its missions known to content.
void RegisterSpecialEvent();

}
