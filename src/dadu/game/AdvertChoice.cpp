#include "dadu/game/AdvertChoice.h"

#include <array>

#include "store/QuorvoMobileDB.h"

namespace quorvo {

Blob chooseAdvert(Random& random, QuorvoMobileDB& database, const std::vector<PackHandle>& ticked) {
    if (database.myADV.empty()) return nullptr;
    const auto pack = ticked.empty() ? nullptr : ticked[randomPick(random, ticked.size())].record;
    if (!pack || !pack->is_sponsor) return database.getNextADV(random)->ImageRaw;
    const std::array spots{pack->ImageAdv1, pack->ImageAdv2, pack->ImageAdv3};
    return spots.at(randomPick(random, spots.size()));
}

}  // namespace quorvo
