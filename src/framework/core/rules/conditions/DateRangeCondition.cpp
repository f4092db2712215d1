/*
 * Turns a begin and an end date into a state that switches on at the first and off at the second.
 * Asking for a controller reads the remote dates again, and the controller then takes the two
 * timers in force. On start it compares the clock with both dates and waits on whichever timer
 * comes next. The config type converts between JSON, dates and a condition.
 */
#include "framework/core/rules/conditions/DateRangeCondition.h"

#include "framework/core/log/Log.h"
#include "framework/core/remote/RemoteConfig.h"
#include "framework/core/time/TimeHelper.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}

void DateRangeConditionConfig::Describe(Type<DateRangeConditionConfig>& type) {
    type.Field("Enabled", &DateRangeConditionConfig::Enabled)
        .Field("From", &DateRangeConditionConfig::From)
        .Field("To", &DateRangeConditionConfig::To);
}

DateRangeConditionConfig DateRangeConditionConfig::Get(std::string_view json) {
    return FromJson<DateRangeConditionConfig>(json);
}

// Takes the dates in force, so remote dates are the ones stored if the last GetController found
// them.
DateRangeConditionConfig::DateRangeConditionConfig(const DateRangeCondition& condition)
    : Enabled(true), From(condition.BeginDate()->GetDateTime()), To(condition.EndDate()->GetDateTime()) {}

std::shared_ptr<DateRangeCondition> DateRangeConditionConfig::Get() const {
    return std::make_shared<DateRangeCondition>(From, To);
}

void DateRangeCondition::Describe(Type<DateRangeCondition>& type) {
    type.Property("beginDate", &DateRangeCondition::SetBeginDate)
        .Property("endDate", &DateRangeCondition::SetEndDate)
        .Field("useRemoteConfig", &DateRangeCondition::_useRemoteConfig)
        .Field("remoteConfigKey", &DateRangeCondition::_remoteConfigKey)
        .Optional("remoteConfig", &DateRangeCondition::_remoteConfig);
}

DateRangeCondition::DateRangeCondition(DateTime begin, DateTime end) {
    SetBeginDate(begin);
    SetEndDate(end);
}

std::shared_ptr<IConditionController> DateRangeCondition::GetController() const {
    // Must come before the controller is made, because its constructor picks the timers through
    // BeginDate and EndDate.
    _remote = ReadRemote();
    return std::make_shared<DateRangeConditionController>(*this);
}

std::optional<DateRangeCondition::Timers> DateRangeCondition::ReadRemote() const {
    if (!_useRemoteConfig || IsBlank(_remoteConfigKey))
        return std::nullopt;
    try {
        if (!_remoteConfig)
            throw DataError("no remoteConfig is given");
        const std::string json = _remoteConfig->GetStringValue(_remoteConfigKey);
        // A blank document becomes a default config, whose Enabled is false, so the authored dates
        // stay without an error being logged.
        const auto config = IsBlank(json) ? DateRangeConditionConfig() : DateRangeConditionConfig::Get(json);
        if (config.Enabled)
            return config.Get()->_authored;
    } catch (const std::exception& error) {
        Log::Error("{0} load failed. Using default config", _remoteConfigKey);
        Log::Exception(error);
    }
    return std::nullopt;
}

DateRangeConditionController::DateRangeConditionController(const DateRangeCondition& condition)
    : ConditionControllerOf(condition), _beginDate(condition.BeginDate()), _endDate(condition.EndDate()) {}

// The timers belong to the condition as well, so stopping them here also stops them for its other
// controllers.
void DateRangeConditionController::Stop() {
    ConditionController::Stop();
    _beginDate->Stop();
    _endDate->Stop();
}

void DateRangeConditionController::Attach() {
    // The range includes its begin and excludes its end. From 100 to 200, a start at 150 is
    // complete and waits for the end, a start at 200 is not complete and waits for nothing, and a
    // start at 50 waits for the begin.
    const bool hasBegun = TimeHelper::GetTimestamp() >= _beginDate->EndTimestamp();
    _completed = hasBegun && WatchEnd();
    if (hasBegun)
        return;
    // WatchEnd looks at the clock again when the begin timer fires, so a range that is over by
    // then settles as false.
    WatchOnce(_beginDate->OnTimeEnd, [this] { Settle(WatchEnd()); });
    _beginDate->Start();
}

bool DateRangeConditionController::WatchEnd() {
    if (TimeHelper::GetTimestamp() >= _endDate->EndTimestamp())
        return false;
    WatchOnce(_endDate->OnTimeEnd, [this] { Settle(false); });
    _endDate->Start();
    return true;
}

}
