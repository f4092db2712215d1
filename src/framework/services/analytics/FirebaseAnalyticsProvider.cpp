/*
 * Turns provider calls into requests to the analytics service, with a log line for each. Requests
 * go through WhenConnected with copies of all they need, so they depend neither on the caller's
 * arguments nor on this provider. The parameter list keeps typed values for the service and,
 * beside them, a text for the log.
 */
#include "framework/services/analytics/FirebaseAnalyticsProvider.h"

#include "engine/localization/Format.h"
#include "framework/core/log/Log.h"
#include "framework/services/WhenConnected.h"

namespace com::Ostavel::HalcyraFramework::inline Analytics {
namespace {

IAnalyticsService& Service() {
    return Services::Get<IAnalyticsService>();
}

}

void FirebaseParametersWrapper::Add(std::string_view name, std::int64_t value) {
    Store(name, value, FormatValue(value));
}

void FirebaseParametersWrapper::Add(std::string_view name, float value) {
    // The service gets a double, but the text is made from the float itself: widening 0.1f first
    // would give about 0.100000001.
    Store(name, double(value), FormatValue(value));
}

void FirebaseParametersWrapper::Add(std::string_view name, double value) {
    Store(name, value, FormatValue(value));
}

void FirebaseParametersWrapper::Store(std::string_view name, decltype(AnalyticsParameter::value) value,
                                      std::string_view text) {
    // Checked before anything is stored, so a throw leaves both the values and the text as they
    // were.
    if (std::ranges::find(_parameters, name, &AnalyticsParameter::name) != _parameters.end())
        throw std::invalid_argument(fmt::format("the parameter \"{}\" was added twice", name));
    _parameters.push_back({std::string(name), std::move(value)});
    // The separator goes in front of every entry but the first: adding "a" as 1 and then "b" as
    // true gives "[a, 1] [b, 1]".
    _text += fmt::format("{}[{}, {}]", _text.empty() ? "" : " ", name, text);
}

void FirebaseAnalyticsProvider::Describe(Type<FirebaseAnalyticsProvider>& type) {
    type.Field("firebase", &FirebaseAnalyticsProvider::_firebase);
}

void FirebaseAnalyticsProvider::Setup() {
    // With the connection already up there may be no state change to wait for, so the answer is
    // raised here, before Setup returns.
    if (IsSetup())
        return OnSetup.Raise(true);
    _firebase->OnConnectStateChange.SubscribeOnce(
        this, [this](EConnectState state) { OnSetup.Raise(state == EConnectState::Connected); });
}

void FirebaseAnalyticsProvider::SetUserProperty(const std::string& key, const std::string& value) {
    // The strings are captured by value because the caller's references may be gone by the time
    // this runs.
    WhenConnected(_firebase, *_firebase, [key, value] {
        Service().SetUserProperty(key, value);
        Log::Event("FirebaseAnalytics User Property: {0} = {1}", key, value);
    });
}

void FirebaseAnalyticsProvider::ChangeScreen(const std::string& screenName, const std::string& screenClass) {
    WhenConnected(_firebase, *_firebase, [screenName, screenClass] {
        Service().LogEvent(IAnalyticsService::ScreenViewEvent,
                           {{IAnalyticsService::ScreenNameParameter, screenName},
                            {IAnalyticsService::ScreenClassParameter, screenClass}});
        Log::Event("FirebaseAnalytics Screen: {0}", screenName);
    });
}

void FirebaseAnalyticsProvider::SendEvent(const std::string& eventName) {
    WhenConnected(_firebase, *_firebase, [eventName] {
        Service().LogEvent(eventName, {});
        Log::Event("FirebaseAnalytics Event: {0}", eventName);
    });
}

void FirebaseAnalyticsProvider::SendEvent(const std::string& eventName, const IParametersWrapper& parametersWrapper) {
    // A list of another type throws std::bad_cast here, before anything is logged or queued.
    const auto& wrapper = dynamic_cast<const FirebaseParametersWrapper&>(parametersWrapper);
    const std::string line = fmt::format("{0} ({1})", eventName, wrapper.ToString());
    // An event that has to wait is logged now and again when it is sent, so its line appears
    // twice.
    if (!IsSetup())
        Log::Event(line);
    // The parameters are copied at this point, so later additions to the caller's list don't reach
    // a waiting event.
    WhenConnected(_firebase, *_firebase, [eventName, line, parameters = wrapper.GetParameters()] {
        Service().LogEvent(eventName, parameters);
        Log::Event(line);
    });
}

void FirebaseAnalyticsProvider::SendPurchaseEvent(const InAppPurchaseResult&) {
    Log::Warn("FirebaseAnalytics SendPurchaseEvent does not do nothing. If you use Firebase Analytics you can comment "
              "the call to this method");
}

std::shared_ptr<IParametersWrapper> FirebaseAnalyticsProvider::GetParametersWrapper() const {
    return std::make_shared<FirebaseParametersWrapper>();
}

}
