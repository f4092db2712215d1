/*
 * Declares a parameter list and the provider that reads it, which belong together. The provider
 * hands out an empty list, the caller fills it, and SendEvent casts it back to its concrete type
 * to get at the typed values.
 */
#pragma once

#include "framework/core/connections/FirebaseConnection.h"
#include "framework/services/analytics/IAnalyticsProvider.h"
#include "platform/services/analytics/IAnalyticsService.h"

namespace com::Ostavel::HalcyraFramework::inline Analytics {

class FirebaseParametersWrapper final : public IParametersWrapper {
public:
    using IParametersWrapper::Add;
    // The value is copied into an owned string, so the caller's view need only last for this call.
    void Add(std::string_view name, std::string_view value) override { Store(name, std::string(value), value); }
    // Goes on to the 64-bit overload, so true is both stored and logged as 1, and false as 0.
    void Add(std::string_view name, bool value) override { Add(name, std::int64_t(value)); }
    void Add(std::string_view name, std::int32_t value) override { Add(name, std::int64_t(value)); }
    void Add(std::string_view name, std::int64_t value) override;
    void Add(std::string_view name, float value) override;
    void Add(std::string_view name, double value) override;

    const std::vector<AnalyticsParameter>& GetParameters() const { return _parameters; }
    /// "[name, value] [name, value]".
    std::string ToString() const override { return _text; }

private:
    // The one place that changes the two fields below, which keeps their entries equal in number
    // and order.
    void Store(std::string_view name, decltype(AnalyticsParameter::value) value, std::string_view text);

    std::vector<AnalyticsParameter> _parameters;
    std::string _text;
};

/// Sends to the analytics service. Whatever is sent while the connection is down waits for it, in order, and
/// outlives this provider's scene.
class FirebaseAnalyticsProvider final : public IAnalyticsProvider {
public:
    static void Describe(Type<FirebaseAnalyticsProvider>& type);

    // Follows the live connection, so it can turn false again after a successful setup. The
    // connection field must be filled before this is called.
    bool IsSetup() const override { return _firebase->IsConnected(); }
    void Setup() override;

    void SetUserProperty(const std::string& key, const std::string& value) override;
    void ChangeScreen(const std::string& screenName, const std::string& screenClass) override;
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const IParametersWrapper& parametersWrapper) override;
    /// The service learns of purchases by itself, so this only warns.
    void SendPurchaseEvent(const InAppPurchaseResult& transaction) override;
    // The parameters are ignored; both forms end in the same warning.
    void SendPurchaseEvent(const InAppPurchaseResult& transaction, const IParametersWrapper&) override {
        SendPurchaseEvent(transaction);
    }

    std::shared_ptr<IParametersWrapper> GetParametersWrapper() const override;

private:
    FirebaseConnection* _firebase = nullptr;
};

}
