/*
 * Offers a dependency check whose result the faults can choose, and an app record made once.
 */
#pragma once

#include "platform/services/LocalService.h"
#include "platform/services/dependencies/IDependencyService.h"

namespace com::Ostavel {

/// The local service "dependencies". Faults: "unavailable", "throws".
class LocalDependencyService final : public IDependencyService, public LocalService {
public:
    LocalDependencyService();

    void CheckAndFixDependencies(Reply<EDependencyStatus> reply) override;
    const App& DefaultApp() const override { return _app; }

private:
    // Set in the constructor; DefaultApp lends it by reference for the service's lifetime.
    App _app;
};

}
