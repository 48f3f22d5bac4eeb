/*
 * Both draws depend only on their arguments and on the random source passed in, so the caller's
 * list has to say what was already played.
 */
#include "dadu/game/Draws.h"

#include <algorithm>
#include <array>

#include "store/QuorvoMobileDB.h"

namespace quorvo {

Ref<i_Domanda> drawQuestion(Random& random, const RefList<i_Domanda>& prepared, const RefList<i_Domanda>& drawn) {
    const auto isDrawn = [&](const Ref<i_Domanda>& domanda) {
        return std::any_of(drawn.begin(), drawn.end(), [&](const auto& other) { return other->Id == domanda->Id; });
    };
    // The loop below ends only if an undrawn id exists. An empty prepared list leaves here too,
    // since all_of holds for no elements.
    if (std::all_of(prepared.begin(), prepared.end(), isDrawn)) return nullptr;
    while (true) {
        const Ref<i_Domanda>& domanda = prepared[randomPick(random, prepared.size())];
        if (!isDrawn(domanda)) return domanda;
    }
}

Blob chooseAdvert(Random& random, QuorvoMobileDB& database, const std::vector<PackHandle>& ticked) {
    if (database.myADV.empty()) return nullptr;
    const auto pack = ticked.empty() ? nullptr : ticked[randomPick(random, ticked.size())].record;
    // Only a ticked sponsor pack supplies its own spots.
    if (!pack || !pack->is_sponsor) return database.getNextADV(random)->ImageRaw;
    const std::array spots{pack->ImageAdv1, pack->ImageAdv2, pack->ImageAdv3};
    return spots.at(randomPick(random, spots.size()));
}

}  // namespace quorvo
