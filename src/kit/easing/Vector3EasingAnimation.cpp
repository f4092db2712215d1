/*
 * Eases three numbers over one shared duration and applies them to a node together. The setters
 * pass through SetEach to the three infos, and each step advances all of them before the derived
 * class's Apply reads the result.
 */
#include "kit/easing/Vector3EasingAnimation.h"

#include "engine/content/Type.h"

namespace com::Ostavel {

void Vector3EasingAnimation::Describe(Type<Vector3EasingAnimation>& type) {
    type.Extends<EasingAnimation>()
        .Field("xEasingInfo", &Vector3EasingAnimation::_xEasingInfo)
        .Field("yEasingInfo", &Vector3EasingAnimation::_yEasingInfo)
        .Field("zEasingInfo", &Vector3EasingAnimation::_zEasingInfo);
}

// Carries x and y only; the depth is read separately through CurrentZ.
Vector2 Vector3EasingAnimation::CurrentValue() const {
    return {static_cast<float>(_xEasingInfo.CurrentValue()), static_cast<float>(_yEasingInfo.CurrentValue())};
}

void Vector3EasingAnimation::SetEach(void (EasingInfo::*set)(double), Vector2 value, float z) {
    (_xEasingInfo.*set)(value.x);
    (_yEasingInfo.*set)(value.y);
    (_zEasingInfo.*set)(z);
}

void Vector3EasingAnimation::EasingUpdate() {
    // All three axes reach the same moment before Apply, so the node is not shown with a mix of
    // old and new values.
    for (EasingInfo* info : {&_xEasingInfo, &_yEasingInfo, &_zEasingInfo})
        Advance(*info);
    Apply();
}

void MoveToEasingAnimation::Describe(Type<MoveToEasingAnimation>& type) {
    // Use the start action before the end action, because the end is stored as a distance from the
    // start: start 2 and end 5 are kept as a change of 3.
    type.Extends<Vector3EasingAnimation>()
        .Action("SetStartPositionAsCurrentLocalPosition",
                &MoveToEasingAnimation::SetStartPositionAsCurrentLocalPosition)
        .Action("SetEndPositionAsCurrentLocalPosition", &MoveToEasingAnimation::SetEndPositionAsCurrentLocalPosition);
}

void MoveToEasingAnimation::Apply() {
    GetNode().SetLocalPosition(CurrentValue());
    GetNode().SetLocalZ(CurrentZ());
}

}
