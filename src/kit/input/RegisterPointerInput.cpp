#include "kit/input/RegisterPointerInput.h"

#include "engine/content/Type.h"
#include "kit/input/PointerInputController.h"

namespace com::Ostavel {

void RegisterPointerInput() {
    Types::Register<PointerInputController>();
}

}
