#pragma once

#include <atomic>
#include <compare>
#include <cstdint>

namespace quorvo {

/// A moment, in milliseconds since the Unix epoch.
struct Instant {
    std::int64_t ms = 0;
    auto operator<=>(const Instant&) const = default;  // NOLINT(modernize-use-nullptr): a slip of clang-tidy 14
};

/// A moment as the device's calendar and time zone show it.
struct LocalTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 0;  ///< 0 is Monday; ignored by `toInstant`
};

LocalTime toLocalTime(Instant instant);
/// Fields out of range carry over: day 0 is the last day of the month before.
Instant toInstant(const LocalTime& local);

class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since the app started; never goes back. Every duration is measured with this.
    virtual double elapsedMs() const = 0;
    /// The calendar, which the user may set at will.
    virtual Instant now() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double elapsedMs() const override;
    Instant now() const override;

private:
    double startMs_;
};

/// A clock that moves only when told. Any thread may read it.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(Instant start = {}) : start_(start) {}
    void advance(double ms) { elapsedMs_ = elapsedMs_ + ms; }
    double elapsedMs() const override { return elapsedMs_; }
    Instant now() const override { return {start_.ms + static_cast<std::int64_t>(elapsedMs())}; }

private:
    Instant start_;
    std::atomic<double> elapsedMs_ = 0;
};

}  // namespace quorvo
