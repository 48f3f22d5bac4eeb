#pragma once

#include <vector>

#include "platform/Random.h"
#include "store/PackHandle.h"

namespace quorvo {

struct QuorvoMobileDB;

/// The advert after a question, by lot: a sponsor's picture or a stored spot. Null while no spot is stored.
Blob chooseAdvert(Random& random, QuorvoMobileDB& database, const std::vector<PackHandle>& ticked);

}  // namespace quorvo
