#pragma once

#include "kit/easing/EasingAnimation.h"

namespace com::Ostavel {

/// Eases x, y and the depth z, each along a curve of its own.
class Vector3EasingAnimation : public EasingAnimation {
public:
    static void Describe(Type<Vector3EasingAnimation>& type);

    Vector2 CurrentValue() const;
    float CurrentZ() const { return static_cast<float>(_zEasingInfo.CurrentValue()); }

protected:
    virtual void Apply() {}
    /// Calls one of EasingInfo's setters for each axis.
    void SetEach(void (EasingInfo::*set)(double), Vector2 value, float z);

private:
    void EasingUpdate() final;

    EasingInfo _xEasingInfo;
    EasingInfo _yEasingInfo;
    EasingInfo _zEasingInfo;
};

/// Moves its node within the parent.
class MoveToEasingAnimation : public Vector3EasingAnimation {
public:
    static void Describe(Type<MoveToEasingAnimation>& type);

    void SetStartPosition(Vector2 position, float z = 0) { SetEach(&EasingInfo::SetStartValue, position, z); }
    void SetChangePosition(Vector2 change, float z = 0) { SetEach(&EasingInfo::SetChangeValue, change, z); }
    void SetEndPosition(Vector2 position, float z = 0) { SetEach(&EasingInfo::SetEndValue, position, z); }
    void SetStartPositionAsCurrentLocalPosition() { SetStartPosition(GetNode().LocalPosition(), GetNode().LocalZ()); }
    void SetEndPositionAsCurrentLocalPosition() { SetEndPosition(GetNode().LocalPosition(), GetNode().LocalZ()); }

private:
    void Apply() override;
};

/// Scales its node, each axis by its own value.
class ScaleVector3EasingAnimation : public Vector3EasingAnimation {
    void Apply() override { GetNode().SetScale(CurrentValue()); }
};

}
