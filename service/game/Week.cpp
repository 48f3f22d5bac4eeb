/*
 * Converts between instants and week numbers, with weeks starting on Monday in local time.
 */
#include "service/game/Week.h"

#include <chrono>

namespace quorvo::service {

Week Week::of(Instant instant) {
    using namespace std::chrono;
    const LocalTime local = toLocalTime(instant);
    const sys_days day = year(local.year) / local.month / local.day;
    // 1 January 1970 was a Thursday.
    return {static_cast<int>(floor<weeks>(day.time_since_epoch() + days(3)).count())};
}

Instant Week::first() const {
    // Week 1 gives day 36 of December 1969, which toInstant must carry over to 5 January 1970.
    return toInstant({.year = 1969, .month = 12, .day = 29 + 7 * number});
}

Instant Week::last() const {
    return {Week{number + 1}.first().ms - 1};
}

}  // namespace quorvo::service
