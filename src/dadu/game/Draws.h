#pragma once

#include <vector>

#include "platform/Random.h"
#include "store/PackHandle.h"

// What a running game draws by lot: the next question, and the advert after it.

namespace quorvo {

struct QuorvoMobileDB;

/// One of the prepared questions whose id is not among the drawn ones; null when none is left.
Ref<i_Domanda> drawQuestion(Random& random, const RefList<i_Domanda>& prepared, const RefList<i_Domanda>& drawn);

/// A sponsor's picture or a stored spot. Null while no spot is stored.
Blob chooseAdvert(Random& random, QuorvoMobileDB& database, const std::vector<PackHandle>& ticked);

}  // namespace quorvo
