/*
 * Arranges pubs by place for the lists: a map keyed by the lower-case state gathers and orders the
 * groups, while the shared records themselves stay unchanged.
 */
#include "pubs/Regions.h"

#include <algorithm>
#include <map>

#include "platform/Letters.h"

namespace quorvo {

std::vector<Pubs> groupByRegion(const RefList<i_gestionale_locali>& pubs) {
    std::map<std::string, Pubs> byState;
    for (const auto& pub : pubs) {
        const auto& address = pub->geoname_address;
        if (address && address->state) byState[lowerCase(*address->state)].push_back(pub);
    }
    std::vector<Pubs> groups;
    groups.reserve(byState.size());
    for (auto& [state, group] : byState) groups.push_back(std::move(group));
    return groups;
}

std::string regionName(const Pubs& group) {
    // Needs a group from groupByRegion, which is never empty and whose pubs have an address with a
    // state.
    return orEmpty(group.front()->geoname_address->state);
}

void sortByCounty(Pubs& pubs) {
    const auto county = [](const Ref<i_gestionale_locali>& pub) {
        return pub->geoname_address ? lowerCase(orEmpty(pub->geoname_address->countycode)) : std::string();
    };
    std::stable_sort(pubs.begin(), pubs.end(), [&](const auto& a, const auto& b) { return county(a) < county(b); });
}

}  // namespace quorvo
