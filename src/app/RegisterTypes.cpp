#include "app/Game.h"
#include "framework/core/RegisterCore.h"

namespace com::Ostavel::Mirefold {

void RegisterTypes() {
    HalcyraFramework::RegisterCore();
}

}
