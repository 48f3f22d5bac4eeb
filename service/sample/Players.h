#pragma once

#include "service/game/Week.h"
#include "service/storage/Database.h"

namespace quorvo::service {

/// Stores the invented players and their votes for the pubs, unless they are there already.
void addSamplePlayers(Database& database, Instant now);

/// Lets them play the week, unless they have, so that no ranking is empty whatever the date.
void addSampleGames(Database& database, Week week);

}  // namespace quorvo::service
