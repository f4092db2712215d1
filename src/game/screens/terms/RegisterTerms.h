#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the terms of use known to content.
void RegisterTerms();

}
