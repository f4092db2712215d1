/*
 * Declares a drift with a limited life, whose settings can come from content or from the setters.
 * They are read on each update, so a change made during the drift takes effect at the next one,
 * and the duration still counts from Start.
 */
#pragma once

#include "framework/core/update/UpdateManager.h"

namespace com::Ostavel {

/// Lets its node drift for a while, and then destroys something.
class MoveAndDestroy : public Behaviour, public IUpdatable {
public:
    enum class DestroyMode { Component, Object, Parent, Root };

    static void Describe(Type<MoveAndDestroy>& type);

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    DestroyMode Mode() const { return _mode; }
    void SetMode(DestroyMode mode) { _mode = mode; }

    void OnUpdate() override;

private:
    void Start() override;

    Vector2 _velocity;
    float _duration = 0;
    DestroyMode _mode = DestroyMode::Object;

    double _startTime = 0;
};

}
