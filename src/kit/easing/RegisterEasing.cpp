/*
 * Registers the easing types in a single call, each by its own static type.
 */
#include "kit/easing/RegisterEasing.h"

#include "engine/content/Type.h"
#include "kit/easing/EffectsManager.h"
#include "kit/easing/ValueEasingAnimation.h"
#include "kit/easing/Vector3EasingAnimation.h"

namespace com::Ostavel {

void RegisterEasing() {
    // The list is kept by hand: a new animation type has to be added here as well as declared.
    Types::Register<EasingAnimation, EffectsManager, FillAmountImageEasingAnimation, MoveToEasingAnimation,
                    MultiEasingAnimation, ScaleEasingAnimation, ScaleVector3EasingAnimation, SequenceEasingAnimation,
                    TextValueEasingAnimation, ValueEasingAnimation, Vector3EasingAnimation>();
}

}
