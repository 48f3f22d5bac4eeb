/*
 * Checks, without launching the app, when a game's score counts as the best of its week and how
 * that best is worked out from the service's answer.
 */
#include "dadu/result/WeekRules.h"

#include <gtest/gtest.h>

namespace quorvo {
namespace {

// The stored best may date from an earlier week, so a lower score can still win. With 900'000
// stored, 7000 - 2000 = 5000 equals the game's own score, which makes it this week's best. A score
// of zero does not win that way.
TEST(WeekRules, AGameBeatsTheBestOfItsOwnWeekOnly) {
    const struct {
        const char* what;
        int storedBest;
        i_AggiornaClassificaSettimanale result;
        bool beaten;
    } cases[] = {
        {"more than the best", 500, {.punteggio = 501, .agg_punteggio = 801, .totale_bonus_partite = 300}, true},
        {"less than the best", 500, {.punteggio = 400, .agg_punteggio = 900, .totale_bonus_partite = 300}, false},
        {"a tie", 500, {.punteggio = 500, .agg_punteggio = 800, .totale_bonus_partite = 300}, false},
        {"a new week's first game",
         900'000,
         {.punteggio = 5000, .agg_punteggio = 7000, .totale_bonus_partite = 2000},
         true},
        {"a new week's game that ties last week", 5000, {.punteggio = 5000, .agg_punteggio = 5000}, false},
        {"a new week's second, worse game", 5000, {.punteggio = 3000, .agg_punteggio = 5000}, false},
        {"no points in a new week", 900'000, {}, false},
        {"an answer without the week's fields", 500, {.punteggio = 400}, false},
        {"an answer without the week's fields, above the best", 500, {.punteggio = 600}, true},
    };
    for (const auto& [what, storedBest, result, beaten] : cases) {
        EXPECT_EQ(beatsWeeklyBest(result, storedBest), beaten) << what;
    }
}

// An empty answer gives 0 - 0 = 0.
TEST(WeekRules, TheBestIsTheRankingPointsLessTheBonuses) {
    EXPECT_EQ(bestWithoutBonus({.agg_punteggio = 900, .totale_bonus_partite = 300}), 600);
    EXPECT_EQ(bestWithoutBonus({}), 0);
}

}  // namespace
}  // namespace quorvo
