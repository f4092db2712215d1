#pragma once

#include "engine/core/Routines.h"
#include "framework/production/flying_elements/DynamicInteractiveElementModel.h"
#include "framework/production/progression/UnlockPool.h"

namespace com::Ostavel::HalcyraFramework::inline DynamicInteractiveElements {

class DynamicInteractiveElementsModule;

/// Announces one of the unlocked flying prizes after each random wait.
class DynamicInteractiveElementsController : public Tracked {
public:
    explicit DynamicInteractiveElementsController(DynamicInteractiveElementsModule& context) : _context(context) {}
    void Init();
    void Dispose();

    /// Scales every wait, the present one included.
    void ImproveWaitingMultiplier(float multiplier);

    Event<DynamicInteractiveElementModel&> OnInvoke;

private:
    void Schedule();
    void InvokeIfDue();

    DynamicInteractiveElementsModule& _context;
    UnlockPool<DynamicInteractiveElementModel> _models;
    float _waitingMultiplier = 1;
    /// In game time.
    double _nextInvokeTime = 0;
    RoutineHandle _checking;
};

}
