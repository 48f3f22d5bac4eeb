#pragma once

#include "platform/Clock.h"
#include "platform/Owner.h"
#include "pubs/Ratings.h"

// The pubs of every country are fetched in one request and kept in the database for a day.

namespace quorvo {

struct QuorvoMobileDB;

bool hasFreshPubs(const QuorvoMobileDB& database, Instant now);

/// Replaces the stored pubs once a good reply is there, even if whoever asked has gone; after a failure the old ones
/// stay. `done` hears whether the download worked.
void downloadPubs(const Callback<bool>& done);

/// Keeps the stored pub in step with the player's vote: a card starts from it, until the pub's full record is there.
void noteVote(QuorvoMobileDB& database, const Text& pubId, const Text& userId, const Rating& vote);

}  // namespace quorvo
