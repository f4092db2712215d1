/*
 * Reports a missing interface by name, outside the header so that `Get` needs no diagnostics
 * there.
 */
#include "platform/services/Services.h"

#include "engine/core/Diagnostics.h"

#include <stdexcept>

namespace com::Ostavel {

void Services::ThrowMissing(const std::type_info& interface) {
    throw std::logic_error("nothing provides " + Diagnostics::NameOf(interface));
}

}
