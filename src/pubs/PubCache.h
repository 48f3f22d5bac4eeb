#pragma once

#include "platform/Clock.h"
#include "platform/Owner.h"

// The pubs of every country are fetched in one request and kept in the database for a day.

namespace quorvo {

struct QuorvoMobileDB;

bool hasFreshPubs(const QuorvoMobileDB& database, Instant now);

/// Replaces the stored pubs once a good reply is there, even if whoever asked has gone; after a failure the old ones
/// stay. `done` hears whether the download worked.
void downloadPubs(const Callback<bool>& done);

}  // namespace quorvo
