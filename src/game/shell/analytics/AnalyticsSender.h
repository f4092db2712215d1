#pragma once

#include "framework/core/modules/Module.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/state/Framework.h"

#include <variant>

namespace com::Ostavel::Mirefold {

/// Unlike WhenInitialized it does not wait for the rest of the scene, so what happens during loading is reported too.
void OnceInitialized(Tracked* owner, Module& module, Callback handler);

/// The base of the scene objects that turn one feature's events into analytics events. Each subscribes in `Start`.
class AnalyticsSender : public Behaviour {
public:
    static void Describe(Type<AnalyticsSender>& type);

protected:
    using Value = std::variant<std::string, std::int32_t, std::int64_t, double>;

    struct Parameter {
        std::string_view name;
        Value value;
    };

    /// The manager adds the common parameters after these.
    void Send(const std::string& event, const std::vector<Parameter>& parameters = {}) const;
    /// The same once the change of the open save transaction has landed (see `SaveTransaction::AfterLanding`), so
    /// that what it tells of, a spend or an earn, is on the disk: a kill before leaves no event of what never was.
    /// Outside a transaction it waits for what waits now, the saves held back among them, so a change not yet asked
    /// to be saved would be told of at once: send within the change that saves what it tells of, or after it.
    void SendOnceLanded(const std::string& event, const std::vector<Parameter>& parameters) const;

private:
    Handle<AnalyticsManager> _analyticsManager;
};

}
