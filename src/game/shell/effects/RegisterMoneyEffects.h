#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the coin bursts, floating amounts and sparks known to content.
void RegisterMoneyEffects();

}
