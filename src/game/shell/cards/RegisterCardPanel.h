#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the card tile known to content.
void RegisterCardPanel();

}
