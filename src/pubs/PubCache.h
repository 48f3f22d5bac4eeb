#pragma once

#include "platform/Clock.h"

// The pubs of every country are fetched in one request and kept in the database for a day.

namespace quorvo {

struct QuorvoMobileDB;

bool hasFreshPubs(const QuorvoMobileDB& database, Instant now);

}  // namespace quorvo
