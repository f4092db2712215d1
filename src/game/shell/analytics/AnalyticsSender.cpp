/*
 * Turns an event name and typed parameters into a call on the analytics manager, either at once or
 * after the related save has landed.
 */
#include "game/shell/analytics/AnalyticsSender.h"

#include "engine/scene/Prefab.h"
#include "framework/core/persistence/SaveTransaction.h"

namespace com::Ostavel::Mirefold {

// The handler may run before this returns, if the module is ready already; otherwise it runs once,
// later.
void OnceInitialized(Tracked* owner, Module& module, Callback handler) {
    if (module.IsInitialized())
        handler();
    else
        module.OnInitialize.SubscribeOnce(owner, std::move(handler));
}

void AnalyticsSender::Describe(Type<AnalyticsSender>& type) {
    type.Extends<Behaviour>().FromScene("analyticsManager", &AnalyticsSender::_analyticsManager);
}

void AnalyticsSender::Send(const std::string& event, const std::vector<Parameter>& parameters) const {
    const auto wrapper = _analyticsManager->GetParametersWrapper();
    // The visit calls Add with the type the variant holds, so numbers are not turned into text.
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { wrapper->Add(parameter.name, value); }, parameter.value);
    _analyticsManager->SendEvent(event, *wrapper);
}

void AnalyticsSender::SendOnceLanded(const std::string& event, const std::vector<Parameter>& parameters) const {
    // Parameter names are string views that may be gone by the time the save lands, so the
    // callback keeps its own strings.
    std::vector<std::pair<std::string, Value>> owned;
    for (const Parameter& parameter : parameters)
        owned.emplace_back(parameter.name, parameter.value);
    SaveTransaction::AfterLanding(WhileAlive(this, [this, event, owned = std::move(owned)] {
        std::vector<Parameter> parameters;
        for (const auto& [name, value] : owned)
            parameters.push_back({name, value});
        Send(event, parameters);
    }));
}

}
