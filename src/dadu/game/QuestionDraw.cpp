/*
 * Draws from the whole prepared list and repeats while the pick's id was already drawn.
 */
#include "dadu/game/QuestionDraw.h"

#include <algorithm>

namespace quorvo {

Ref<i_Domanda> drawQuestion(Random& random, const RefList<i_Domanda>& prepared, const RefList<i_Domanda>& drawn) {
    const auto isDrawn = [&](const Ref<i_Domanda>& domanda) {
        return std::any_of(drawn.begin(), drawn.end(), [&](const auto& other) { return other->Id == domanda->Id; });
    };
    // Guarantees that the loop below can end; an empty list gives null here too.
    if (std::all_of(prepared.begin(), prepared.end(), isDrawn)) return nullptr;
    while (true) {
        const Ref<i_Domanda>& domanda = prepared[randomPick(random, prepared.size())];
        if (!isDrawn(domanda)) return domanda;
    }
}

}  // namespace quorvo
