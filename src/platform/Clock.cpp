/*
 * Converts between epoch milliseconds and local calendar fields, and reads the system's clocks:
 * the steady one for durations, the calendar one for the present moment.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace quorvo {

namespace {

double steadyMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

LocalTime toLocalTime(Instant instant) {
    // Keeps the remainder within 0 to 999 before 1970 too: -1 ms gives 999 here, and the next line
    // rounds its seconds down to -1.
    const int millisecond = static_cast<int>((instant.ms % 1000 + 1000) % 1000);
    const std::time_t seconds = instant.ms / 1000 - (instant.ms % 1000 < 0 ? 1 : 0);
    std::tm fields{};
    if (!localtime_r(&seconds, &fields)) return {};
    // `tm` counts weekdays from Sunday as 0; adding 6 modulo 7 makes Monday 0 and Sunday 6.
    return {.year = fields.tm_year + 1900,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec,
            .millisecond = millisecond,
            .weekday = (fields.tm_wday + 6) % 7};
}

Instant toInstant(const LocalTime& local) {
    std::tm fields{};
    fields.tm_year = local.year - 1900;
    fields.tm_mon = local.month - 1;
    fields.tm_mday = local.day;
    fields.tm_hour = local.hour;
    fields.tm_min = local.minute;
    fields.tm_sec = local.second;
    // A negative value lets mktime work out whether summer time applies.
    fields.tm_isdst = -1;
    return {std::int64_t{std::mktime(&fields)} * 1000 + local.millisecond};
}

SystemClock::SystemClock() : startMs_(steadyMs()) {}

double SystemClock::elapsedMs() const {
    return steadyMs() - startMs_;
}

Instant SystemClock::now() const {
    using namespace std::chrono;
    return {duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()};
}

}  // namespace quorvo
