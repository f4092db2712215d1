/*
 * Hands the manager, the per-node outline and the stacked-sprite component to the type registry
 * together.
 */
#include "kit/outlines/RegisterOutlines.h"

#include "engine/content/Type.h"
#include "kit/outlines/GlobalOutline.h"
#include "kit/outlines/LocalOutline.h"

namespace com::Ostavel {

void RegisterOutlines() {
    Types::Register<GlobalOutline, GlobalOutlineManager, LocalOutline>();
}

}
