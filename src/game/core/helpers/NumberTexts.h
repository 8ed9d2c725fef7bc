#pragma once

#include "game/Prelude.h"

namespace game {

// Numbers and durations as the player reads them.

namespace LargeNumbersFormater {
/// Shortens a number with a suffix for its thousands: 1500 is "1.5K". A whole number of them, and any number below
/// 1000, is written with the first pattern, the rest with the second. In a pattern such as "0.0#", a 0 after the point
/// is a decimal that is always written and a # one that is dropped when it is zero.
std::string FormatNumber(double number, std::string_view smallNumberFormat, std::string_view largeNumberFormat);
} // namespace LargeNumbersFormater

namespace TextFormatExtensions {
/// A count with at most one decimal and a suffix: "0", "999 ", "1.5K", "1M".
std::string ToMetricNumeral(double input);
} // namespace TextFormatExtensions

namespace TimeTextHelper {
inline constexpr int MinutesInHour = 60;
inline constexpr int SecondsInMinute = 60;
inline constexpr int SecondsInHour = 3600;
inline constexpr int SecondsInDay = 86400;
inline constexpr int SecondsInWeek = 604800;

/// "45m" or "1.5h".
std::string GetFormattedMinutes(int duration);
/// The two largest units: "2m 05s", "1h 2m", "1d 1h" or "1w 1d". A time that has run out is "0m 00s".
std::string GetFormattedTimeFromSeconds(double durationInSeconds);
} // namespace TimeTextHelper

} // namespace game
