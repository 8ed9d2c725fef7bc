#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// A date and time as the device's wall clock shows it, without a time zone.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static CalendarTime From(LocalTime time);
    /// Nothing for a date or time that does not exist.
    std::optional<LocalTime> ToLocalTime() const;
};

/// The device's clocks; the running application's is `Global<Clock>()`. Game time is `Time`.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds from some fixed moment. Never goes back.
    virtual double Seconds() const = 0;
    /// The wall clock, which the player can set.
    virtual LocalTime LocalNow() const = 0;
    virtual std::chrono::sys_time<std::chrono::milliseconds> UtcNow() const = 0;
};

class SystemClock final : public Clock {
public:
    double Seconds() const override;
    LocalTime LocalNow() const override;
    std::chrono::sys_time<std::chrono::milliseconds> UtcNow() const override;
};

/// A clock that moves only when it is told to. Its local time is UTC.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(LocalTime now) : origin(now) {}

    void Advance(double duration) { seconds += duration; }
    /// Sets the wall clock, as a player would; no time passes.
    void SetLocalNow(LocalTime now) { origin += now - LocalNow(); }

    double Seconds() const override { return seconds; }
    LocalTime LocalNow() const override;
    std::chrono::sys_time<std::chrono::milliseconds> UtcNow() const override;

private:
    LocalTime origin;
    double seconds = 0;
};

} // namespace engine
