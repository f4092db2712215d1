/*
 * Lets authored data attach actions to the trigger's events under the field names below.
 */
#include "engine/ui/PointerTrigger.h"

#include "engine/scene/Prefab.h"

namespace com::Ostavel {

void PointerTrigger::Describe(Type<PointerTrigger>& type) {
    type.Field("down", &PointerTrigger::OnDown);
    type.Field("up", &PointerTrigger::OnUp);
    type.Field("click", &PointerTrigger::OnClick);
}

}
