/*
 * Checks the plain functions behind the rankings without an app or a stage: the order of the
 * leaders, the category opened first, and how numbers, dates and fading are worked out. The tables
 * concentrate on the edges, such as empty lists, ties, NaN and numbers out of range.
 */
#include "rankings/RankingRules.h"

#include <gmock/gmock.h>

#include <climits>

#include "shell/Formats.h"

namespace quorvo {
namespace {

TEST(RankingRules, TheChampionIsTheFirstOfTheBestAndKeepsItsOwnPlaceToo) {
    // Each leader's region is its own index, so the joined regions spell the order of the rows.
    // {5, 9, 7} gives "1012": leader 1 on top, then all three in their places. In {5, 9, 9} the
    // tie goes to the earlier one.
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{5, 9, 7}, "1012"}, {{5, 9, 9}, "1012"}, {{0, 0}, "001"}, {{-8, -2, 0}, "0012"}, {{}, ""}};
    for (const auto& [averages, expected] : cases) {
        RefList<i_classifiche_live_per_nazione> leaders;
        for (const int average : averages) {
            leaders.push_back(makeRef<i_classifiche_live_per_nazione>(
                {.regione = std::to_string(leaders.size()), .punteggio_medio_domanda = average}));
        }
        std::string order;
        for (const auto& row : withChampionFirst(leaders)) order += *row->regione;
        EXPECT_EQ(order, expected);
    }
}

TEST(RankingRules, ThePlayersOwnCategoryOpensFirstIfItHasATab) {
    // Fractions are cut off, so 4.9 opens 4. A value without a tab, NaN included, falls back to 2,
    // and so does a reply without any rows.
    const std::pair<double, int> cases[] = {{0, 0}, {4.9, 4}, {5, 2}, {-1, 2}, {kNaN, 2}};
    for (const auto& [categoria, expected] : cases) {
        const WeeklyRows rows{makeRef<i_ClassificaMobileSingle>({.categoria_attuale = categoria})};
        EXPECT_EQ(openingCategory({{}, makeRef<i_ClassificaMobileSingle_result>({.classifica = rows})}), expected);
    }
    EXPECT_EQ(openingCategory({}), 2);
}

TEST(RankingRules, OnlyTheFiveCategoriesNameAPlayer) {
    EXPECT_EQ(categoryName(0), "Esordiente");
    EXPECT_EQ(categoryName(4), "Campione");
    for (const int none : {-1, 5, INT_MIN}) EXPECT_EQ(categoryName(none), "") << none;
}

// Without decimals the fraction is cut: 5000.9 gives 5.000, and -0.5 keeps its sign as -0. With
// two decimals the number is rounded before it is grouped, so 999.999 carries over to 1,000.00.
TEST(RankingRules, PointsAreGroupedAndRoundedAsAWhole) {
    EXPECT_EQ(numberDelimiter2(999, "."), "999");
    EXPECT_EQ(numberDelimiter2(-1000000, "."), "-1.000.000");
    EXPECT_EQ(numberDelimiter2(5000.9, "."), "5.000");
    EXPECT_EQ(numberDelimiter2(-0.5, "."), "-0");
    EXPECT_EQ(numberDelimiter2(1000000, ",", 4), "100,0000");
    EXPECT_EQ(numberDelimiter2(1500.567, ",", 3, 2), "1,500.57");
    EXPECT_EQ(numberDelimiter2(999.999, ",", 3, 2), "1,000.00");
}

TEST(RankingRules, OddValuesStayReadable) {
    EXPECT_EQ(paddedDate({.year = 2026, .month = 11, .day = 5}), "05/11/2026");
    // A leading zero does not make the number octal, which would give 10.
    EXPECT_EQ(regionNumber("012"), 12);
    EXPECT_EQ(regionNumber("Lazio"), 0);
    EXPECT_EQ(regionNumber({}), 0);
    EXPECT_DOUBLE_EQ(fadedAlpha(20), 0.8);
    // One hundredth is lost per step, 20 giving 0.8, but 120 would fall below zero and is held at
    // 0.3.
    EXPECT_DOUBLE_EQ(fadedAlpha(120), 0.3);
}

}  // namespace
}  // namespace quorvo
