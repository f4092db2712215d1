/*
 * Registers the two concrete gates; their abstract base is not registered itself.
 */
#include "game/shell/conditions/RegisterConditionGates.h"

#include "engine/content/Type.h"
#include "game/shell/conditions/ConditionGate.h"

namespace com::Ostavel::Mirefold {

void RegisterConditionGates() {
    Types::Register<ActiveCondition, EnableButtonCondition>();
}

}
