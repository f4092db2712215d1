/*
 * Builds the game's calendar time from the device's UTC clock and an optional debug shift. While
 * the shift is in use, startupTimestamp anchors the calendar to the engine's real-time clock;
 * otherwise GetTimestamp reads the device clock anew. The conversions go through GetTimestamp and
 * so follow the shift, whereas DaysFromToday reads the device clock directly.
 */
#include "framework/core/time/TimeHelper.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "framework/core/log/Log.h"
#include "framework/core/scenes/ScenesManager.h"
#include "platform/device/Preferences.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

constexpr std::string_view DebugShiftKey = "DebugTimeDiff";

/// The timestamp at which the real-time clock read 0, while the debug shift is in use; otherwise 0.
double startupTimestamp = 0;

std::string NowAsText() {
    return TimeHelper::GetDateTime().ToString("yyyy-MM-dd H:mm:ss");
}

}

double TimeHelper::GetTimestamp() {
    if (startupTimestamp != 0)
        return startupTimestamp + Time::Real();
    if (!Preferences::HasKey(DebugShiftKey))
        return GetLocalTimestamp();

    const double shifted = GetLocalTimestamp() + Preferences::GetFloat(DebugShiftKey);
    // Later calls add the real-time clock to this anchor and read no preference.
    startupTimestamp = shifted - Time::Real();
    Log::Notice("DEBUG date-time set to {0}", GetDateTime(shifted).ToString("yyyy-MM-dd H:mm:ss"));
    return shifted;
}

DateTime TimeHelper::GetDateTime() {
    try {
        const double timestamp = GetTimestamp();
        if (timestamp > 0)
            return GetDateTime(timestamp);
        Log::Warn("NTP time returns an invalid value: {0}", timestamp);
    } catch (const std::exception& error) {
        Log::Warn("Could not get NTP time: {0}", error.what());
    }
    // A zero or negative timestamp, or an exception, ends here, without the debug shift.
    return GetDateTime(GetLocalTimestamp());
}

double TimeHelper::GetLocalTimestamp() {
    return DateTime::FromUnixTime(Time::Utc()).Timestamp();
}

double TimeHelper::TimestampToRealTime(double timestamp) {
    // At real time 50, a timestamp 30 seconds ahead gives 80.
    return Time::Real() + (timestamp - GetTimestamp());
}

double TimeHelper::RealTimeToTimestamp(double time) {
    return GetTimestamp() + (time - Time::Real());
}

double TimeHelper::TimeToTimestamp(double time) {
    return GetTimestamp() + (time - Time::Game());
}

int TimeHelper::DaysFromToday(double timestamp) {
    const auto dayOf = [](double moment) { return std::floor(moment / DateTime::SecondsPerDay); };
    // Counts midnights, not elapsed days: 23:59 yesterday seen at 00:01 gives 1, and a moment
    // tomorrow gives -1.
    return Saturate<int>(dayOf(GetLocalTimestamp()) - dayOf(timestamp));
}

int TimeHelper::ConvertDayOfTheWeek(EDayOfWeek day) {
    const bool exists = day >= EDayOfWeek::Sunday && day <= EDayOfWeek::Saturday;
    // Sunday (0) becomes 6 and Monday (1) becomes 0; a value outside the enum also gives 0.
    return exists ? (static_cast<int>(day) + 6) % 7 : 0;
}

void TimeHelper::DebugSetTimestamp(double timestamp) {
    startupTimestamp = timestamp - Time::Real();
    Preferences::SetFloat(DebugShiftKey, static_cast<float>(timestamp - GetLocalTimestamp()));
    Log::Notice("Time changed to {0}", NowAsText());
    ScenesManager::ReloadScene();
}

void TimeHelper::DebugClearTimestamp() {
    startupTimestamp = 0;
    Preferences::DeleteKey(DebugShiftKey);
    Log::Notice("Time restored to {0}", NowAsText());
    ScenesManager::ReloadScene();
}

}
