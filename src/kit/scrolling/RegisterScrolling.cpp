/*
 * Registers the combined scroll view with the type registry.
 */
#include "kit/scrolling/RegisterScrolling.h"

#include "engine/content/Type.h"
#include "kit/scrolling/CombinedScrollRect.h"

namespace com::Ostavel {

void RegisterScrolling() {
    Types::Register<CombinedScrollRect>();
}

}
