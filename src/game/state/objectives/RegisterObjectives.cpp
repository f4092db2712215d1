/*
 * Passes the module, its settings and the generator objectives to the type registry.
 */
#include "game/state/objectives/RegisterObjectives.h"

#include "game/state/objectives/ObjectivesModule.h"

namespace com::Ostavel::Mirefold {

void RegisterObjectives() {
    Types::Register<ObjectivesModule, ObjectivesSettings, GeneratorObjectives>();
}

}
