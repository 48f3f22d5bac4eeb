#pragma once

#include "api/vo/Locale.h"

// How the lists arrange pubs. A region here is the geocoded state of an address, not the service's region number.

namespace quorvo {

using Pubs = std::vector<Ref<i_gestionale_locali>>;

/// One group for each state, whatever its letter case, in the order of the names. Pubs without a state are left out.
std::vector<Pubs> groupByRegion(const RefList<i_gestionale_locali>& pubs);
/// The state as the first pub of a group spells it.
std::string regionName(const Pubs& group);
/// By county code, whatever its letter case; pubs without one come first, and those of one county keep their order.
void sortByCounty(Pubs& pubs);

}  // namespace quorvo
