#pragma once

#include "framework/core/time/DateTime.h"

namespace com::Ostavel::HalcyraFramework {

/// The game's calendar clock. A timestamp counts seconds since 1900-01-01 00:00 UTC and is what saves store; a
/// running deadline is held on the engine's real-time clock instead, which the player cannot set.
class TimeHelper {
public:
    // Now. The game clock is the device's UTC clock plus the debug shift.
    static double GetTimestamp();
    static DateTime GetDateTime();
    /// The device's UTC clock, without the debug shift.
    static double GetLocalTimestamp();
    /// In milliseconds. Only a phone reports it; here it is 0.
    static long long GetElapsedTimeFromBoot() { return 0; }

    // Conversions.
    static double GetTimestamp(DateTime dateTime) { return dateTime.Timestamp(); }
    static DateTime GetDateTime(double timestamp) { return DateTime::FromTimestamp(timestamp); }
    static double TimestampToRealTime(double timestamp);
    static double RealTimeToTimestamp(double time);
    /// For a moment on the game-time clock.
    static double TimeToTimestamp(double time);

    // Whole UTC days from a timestamp's date to the device's; the debug shift plays no part.
    static int DaysFromToday(double timestamp);
    static bool IsToday(double timestamp) { return DaysFromToday(timestamp) == 0; }

    // Days of the week, from Monday = 0 to Sunday = 6.
    static int GetDayOfTheWeek() { return GetDayOfTheWeek(GetDateTime()); }
    static int GetDayOfTheWeek(DateTime dateTime) { return ConvertDayOfTheWeek(dateTime.DayOfWeek()); }
    static int GetDayOfTheWeek(double timestamp) { return GetDayOfTheWeek(GetDateTime(timestamp)); }
    static int ConvertDayOfTheWeek(EDayOfWeek day);

    // The debug shift. It is kept over restarts, and changing it reloads the scene.
    static void DebugSetTimestamp(double timestamp);
    static void DebugSetTimestamp(DateTime dateTime) { DebugSetTimestamp(GetTimestamp(dateTime)); }
    static void DebugClearTimestamp();
};

}
