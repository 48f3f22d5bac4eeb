#pragma once

#include "api/Entity/Mobile/PartiteSettimanali/vo/Partita.h"

// What the service's answer to a published game says of the player's week.

namespace quorvo {

/// The week's best game: the ranking points less the bonuses.
int bestWithoutBonus(const i_AggiornaClassificaSettimanale& result);

/// Whether the game beat the week's best. The best that the device holds may be an earlier week's: when the answer's
/// best is this game's own points, above zero and other than that, a new week has begun with this game. A tie is no
/// win.
bool beatsWeeklyBest(const i_AggiornaClassificaSettimanale& result, int storedBest);

}  // namespace quorvo
