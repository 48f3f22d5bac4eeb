/*
 * Derives the week's best from the service's totals and judges whether the game beat it.
 */
#include "dadu/result/WeekRules.h"

namespace quorvo {

int bestWithoutBonus(const i_AggiornaClassificaSettimanale& result) {
    return wrapToInt(static_cast<double>(result.agg_punteggio) - result.totale_bonus_partite);
}

bool beatsWeeklyBest(const i_AggiornaClassificaSettimanale& result, int storedBest) {
    if (result.punteggio > storedBest) return true;
    const int best = bestWithoutBonus(result);
    // With 900 stored, a game of 300 and 350 ranking points including 50 of bonus, the best is
    // 300: a new week, so true.
    return result.punteggio > 0 && best == result.punteggio && best != storedBest;
}

}  // namespace quorvo
