#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the card and chest screens known to content.
void RegisterCollection();

}
