/*
 * Registers the support settings type, which SupportHelper reads the address from.
 */
#include "game/shell/support/RegisterSupport.h"

#include "engine/content/Type.h"
#include "game/shell/support/SupportHelper.h"

namespace com::Ostavel::Mirefold {

void RegisterSupport() {
    Types::Register<SupportSettings>();
}

}
