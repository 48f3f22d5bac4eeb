#pragma once

#include "platform/Clock.h"

namespace quorvo::service {

/// A week of the challenge, from Monday to Sunday in the local time zone.
struct Week {
    /// Week 0 began on 29 December 1969.
    int number = 0;

    static Week of(Instant instant);
    Instant first() const;
    /// The last millisecond of Sunday.
    Instant last() const;
};

inline Instant daysBefore(Instant instant, int days) {
    return {instant.ms - days * std::int64_t{86'400'000}};
}

}  // namespace quorvo::service
