/*
 * Registers the concrete motions and pulses in one call. The shared bases `ColorFlick`,
 * `CyclicBehaviour` and `CyclicVector` are not in the list, and a new motion has to be added to
 * it.
 */
#include "kit/motion/RegisterMotion.h"

#include "engine/content/Type.h"
#include "kit/motion/AutoRotate.h"
#include "kit/motion/ColorFlick.h"
#include "kit/motion/CyclicBehaviour.h"
#include "kit/motion/MoveAndDestroy.h"
#include "kit/motion/NotifyIcon.h"
#include "kit/motion/ScrollGraphic.h"

namespace com::Ostavel {

void RegisterMotion() {
    Types::Register<AutoRotate, CyclicMove, CyclicRotation, CyclicScale, ImageColorFlick, MoveAndDestroy, NotifyIcon,
                    ScrollGraphic, SpriteColorFlick, TextColorFlick>();
}

}
