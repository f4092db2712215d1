#pragma once

#include "engine/content/Object.h"
#include "engine/core/Event.h"

#include <cstdint>

namespace com::Ostavel::HalcyraFramework {
class InAppPurchaseResult;
}

namespace com::Ostavel::HalcyraFramework::inline Analytics {

/// The parameters of one event, in the order they were added. Adding a name twice throws.
class IParametersWrapper {
public:
    virtual ~IParametersWrapper() = default;

    virtual void Add(std::string_view name, std::string_view value) = 0;
    virtual void Add(std::string_view name, bool value) = 0;
    virtual void Add(std::string_view name, std::int32_t value) = 0;
    virtual void Add(std::string_view name, std::int64_t value) = 0;
    virtual void Add(std::string_view name, float value) = 0;
    virtual void Add(std::string_view name, double value) = 0;
    /// Without this, a literal would be taken for a bool.
    void Add(std::string_view name, const char* value) { Add(name, std::string_view(value)); }

    virtual std::string ToString() const = 0;
};

/// An analytics back end. It takes only the parameter lists that it made itself.
class IAnalyticsProvider : public Object {
public:
    virtual bool IsSetup() const = 0;
    /// Ends in `OnSetup`, perhaps before it returns.
    virtual void Setup() = 0;
    virtual void OnPause(bool) {}

    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void ChangeScreen(const std::string& screenName, const std::string& screenClass) = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const IParametersWrapper& parametersWrapper) = 0;
    virtual void SendPurchaseEvent(const InAppPurchaseResult& transaction) = 0;
    virtual void SendPurchaseEvent(const InAppPurchaseResult& transaction,
                                   const IParametersWrapper& parametersWrapper) = 0;

    virtual std::shared_ptr<IParametersWrapper> GetParametersWrapper() const = 0;

    /// True when it could be set up.
    Event<bool> OnSetup;
};

}
