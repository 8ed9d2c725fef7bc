/*
 * Converts between wall-clock time and calendar fields, and implements a clock that reads the
 * device and one that is advanced by hand.
 */
#include "engine/platform/Clock.h"

#include <ctime>

namespace engine {

using namespace std::chrono;

CalendarTime CalendarTime::From(LocalTime time) {
    // Rounds down even before 1970, so one second before the epoch is 23:59:59 on 31 December
    // 1969. Milliseconds are lost in the result.
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

std::optional<LocalTime> CalendarTime::ToLocalTime() const {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // Ranges come first, because chrono's month and day hold only small numbers and could turn a
    // large one into a valid one.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const year_month_day date = std::chrono::year(year) / month / day;
    // Catches days that their month lacks, such as 31 April.
    if (!date.ok()) return std::nullopt;
    return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

double SystemClock::Seconds() const {
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

LocalTime SystemClock::LocalNow() const {
    const sys_time<milliseconds> now = UtcNow();
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    // The offset is in seconds east of UTC, 7200 for two hours ahead. Milliseconds come from
    // `now`, since `stamp` has none.
    return LocalTime(now.time_since_epoch() + seconds(local.tm_gmtoff));
}

sys_time<milliseconds> SystemClock::UtcNow() const {
    return floor<milliseconds>(system_clock::now());
}

LocalTime VirtualClock::LocalNow() const {
    // Ten advances of 0.1 add up to slightly less than 1; rounding gives 1000 ms where truncating
    // would give 999.
    return origin + round<milliseconds>(duration<double>(seconds));
}

sys_time<milliseconds> VirtualClock::UtcNow() const {
    return sys_time<milliseconds>(LocalNow().time_since_epoch());
}

} // namespace engine
