#pragma once

#include "api/vo/Domanda.h"
#include "platform/Random.h"

namespace quorvo {

/// The next question of a running game, by lot: one of the prepared questions whose id is not among the drawn ones;
/// null when none is left.
Ref<i_Domanda> drawQuestion(Random& random, const RefList<i_Domanda>& prepared, const RefList<i_Domanda>& drawn);

}  // namespace quorvo
