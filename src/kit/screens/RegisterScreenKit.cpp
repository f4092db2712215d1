/*
 * Registers the abstract ScreenTransition beside the slide and unfold transitions, whose
 * descriptions extend it.
 */
#include "kit/screens/RegisterScreenKit.h"

#include "engine/content/Type.h"
#include "kit/screens/ScreenTransition.h"
#include "kit/screens/ViewManager.h"
#include "kit/screens/Warning.h"

namespace com::Ostavel {

void RegisterScreenKit() {
    Types::Register<ScreenBehaviour, ScreenTransition, SlideTransition, UnfoldTransition, ViewManager, Warning>();
}

}
