/*
 * Writes numbers and durations as short texts. Both number formatters get a suffix index from
 * `Thousands`, divide by that power of 1000 and pass the rest to `FormatWithPattern`, which also
 * writes the hours. The time texts come from whole divisions and remainders.
 */
#include "game/core/helpers/NumberTexts.h"

namespace game {

namespace {

// The index is the count of thousands groups, so the order is the meaning: 1 is "K", 2 is "M".
constexpr std::array LargeNumberSuffixes{" ",  "K",  "M",  "B", "T", "Q", "S", "R", "N", "D", "U",
                                         "Du", "Tr", "Qu", "$", "%", "^", "&", "*", "~", "a"};
constexpr std::array MetricSuffixes{" ", "K", "M", "B", "T", "Q", "Qi"};

/// Halves round away from zero.
std::string FormatWithPattern(double number, std::string_view pattern) {
    // With "0.0#", 1.5 is first written as "1.50", and the single # lets one zero go: "1.5". 2
    // becomes "2.0", because the other decimal is a 0 in the pattern.
    const std::size_t point = pattern.find('.');
    const std::string_view decimals = point == std::string_view::npos ? "" : pattern.substr(point + 1);
    const double scale = std::pow(10.0, decimals.size());
    std::string text = fmt::format("{:.{}f}", std::round(number * scale) / scale, decimals.size());

    // There are never more # signs than decimals, so the loop can't eat zeros before the point: 10
    // with "0.#" goes from "10.0" to "10.", then loses the point.
    for (auto optional = std::ranges::count(decimals, '#'); optional > 0 && text.ends_with('0'); --optional)
        text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

/// How many groups of three digits follow the first; 0 for a number that is not positive.
int Thousands(double number) {
    // 1500 has a logarithm of about 3.18, floored to 3, which gives 1; 999 gives 2 / 3, which is
    // 0.
    return number > 0 ? FloorToInt(std::log10(number)) / 3 : 0;
}

} // namespace

std::string LargeNumbersFormater::FormatNumber(double number, std::string_view smallNumberFormat,
                                               std::string_view largeNumberFormat) {
    const int key = Thousands(number);
    if (key == 0) return FormatWithPattern(number, smallNumberFormat);

    const bool hasSuffix = key > 0 && key < std::ssize(LargeNumberSuffixes);
    if (!hasSuffix) Log::Warning("Out of suffixes, add more!");

    const double scaled = number / std::pow(1000.0, key);
    // 2000 scales to a whole 2 and takes the small pattern, 1500 scales to 1.5 and takes the large
    // one. A number past the last suffix ends in "?".
    return FormatWithPattern(scaled, scaled == std::floor(scaled) ? smallNumberFormat : largeNumberFormat) +
           (hasSuffix ? LargeNumberSuffixes[key] : "?");
}

std::string TextFormatExtensions::ToMetricNumeral(double input) {
    constexpr std::size_t MaxLength = 5;
    if (input == 0) return "0";

    // A small fraction has a negative group count, which must not index the table.
    const int key = std::max(Thousands(input), 0);
    // Past the last suffix the number is written out in full.
    if (key >= std::ssize(MetricSuffixes)) return fmt::format("{:.0f}", input);
    return FormatWithPattern(input / std::pow(1000.0, key), "0.#").substr(0, MaxLength) + MetricSuffixes[key];
}

std::string TimeTextHelper::GetFormattedMinutes(int duration) {
    if (duration < MinutesInHour) return fmt::format("{}m", duration);
    // Rounds to tenths of an hour: 100 minutes are 16.7 tenths, rounded to 17, so "1.7h". 120
    // minutes give "2h".
    const float tenthsOfHours = Round(static_cast<float>(duration) / MinutesInHour * 10);
    return FormatWithPattern(tenthsOfHours / 10.0, "0.#") + "h";
}

std::string TimeTextHelper::GetFormattedTimeFromSeconds(double durationInSeconds) {
    // Drops the fraction, so 59.9 still shows 59 seconds, and holds negative time at zero.
    const int seconds = std::max(FloorToInt(durationInSeconds), 0);
    // The largest unit must be tested first, as each later test would also accept longer times.
    // 90061 seconds fail the week test and become "1d 1h"; the rest is dropped.
    if (seconds >= SecondsInWeek)
        return fmt::format("{}w {}d", seconds / SecondsInWeek, seconds % SecondsInWeek / SecondsInDay);
    if (seconds >= SecondsInDay)
        return fmt::format("{}d {}h", seconds / SecondsInDay, seconds % SecondsInDay / SecondsInHour);
    if (seconds >= SecondsInHour)
        return fmt::format("{}h {}m", seconds / SecondsInHour, seconds % SecondsInHour / SecondsInMinute);
    return fmt::format("{}m {:02}s", seconds / SecondsInMinute, seconds % SecondsInMinute);
}

} // namespace game
