#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the condition gates known to content.
void RegisterConditionGates();

}
