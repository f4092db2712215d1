/*
 * Binds both actions to virtual methods, so content reaches each screen's own override.
 */
#include "kit/screens/ScreenBehaviour.h"

namespace com::Ostavel {

void ScreenBehaviour::Describe(Type<ScreenBehaviour>& type) {
    type.Extends<Behaviour>().Action("Hide", &ScreenBehaviour::Hide).Action("Back", &ScreenBehaviour::Back);
}

}
