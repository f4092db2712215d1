#pragma once

#include "platform/services/Services.h"

#include <string>

namespace com::Ostavel {

enum class EDependencyStatus { Available, UnavailableDisabled, UnavailableOther };

/// The check that must pass before analytics and push messages can be used.
class IDependencyService {
public:
    /// The game's registration with those services.
    struct App {
        std::string name;
    };

    virtual ~IDependencyService() = default;

    /// May throw when the check cannot even begin; `reply` is then not called.
    virtual void CheckAndFixDependencies(Reply<EDependencyStatus> reply) = 0;
    virtual const App& DefaultApp() const = 0;
};

}
