/*
 * Moves a canvas's particles on by the frame's time and describes their fields.
 */
#include "engine/ui/UiParticles.h"

#include "engine/core/Time.h"

namespace com::Ostavel {

void UiParticles::Describe(Type<UiParticles>& type) {
    type.Extends<Graphic>();
    DescribeParticles(type);
}

void UiParticles::Update() {
    Advance(Time::Delta());
}

}
