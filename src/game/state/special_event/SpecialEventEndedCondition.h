#pragma once

#include "framework/core/rules/ICondition.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

class SpecialEventModule;

/// Complete while the special event has ended or, with `eventEnded` off, while it has not.
class SpecialEventEndedCondition final : public ICondition {
public:
    static void Describe(Type<SpecialEventEndedCondition>& type);

    std::shared_ptr<IConditionController> GetController() const override;
    std::shared_ptr<IConditionController> GetController(double, double) const override { return GetController(); }

    /// Of the modules that share the named one's key, the current scene's. Null when a stored rule named none.
    SpecialEventModule* GetSpecialEventModule() const;
    bool EventEnded() const { return _eventEnded; }

private:
    SpecialEventModule* _specialEventModule = nullptr;
    bool _eventEnded = false;
};

}
