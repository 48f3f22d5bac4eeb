/*
 * Tests how a game of twenty questions is put together. The dial decides how many are new and what
 * an answer is worth, the category spreads them over four levels, and the extraction draws them
 * from the packs under rules on repeats, keywords and missing levels. The packs are built from
 * small stock tables and the random source is seeded, so every draw can be repeated.
 */
#include "dadu/setup/Extraction.h"

#include <gmock/gmock.h>

#include <set>

#include "dadu/setup/Knob.h"

namespace quorvo {
namespace {

using enum Extraction::Outcome;

// A run of alike questions. With views at 0 they are new; the default of 1 makes them seen.
struct Stock {
    double level;
    int count;
    int views = 1;
    const char* keyword = nullptr;
};

PackHandle packOf(const std::string& id, std::initializer_list<Stock> stocks) {
    auto pack = makeRef<i_MobilePacchetto>({.Id = id});
    for (const Stock& stock : stocks) {
        for (int i = 0; i < stock.count; ++i) {
            // Ids go on counting across the stocks of a pack, as in a0, a1, a2, so they are unique
            // within it. Two packs built under one id would share theirs.
            auto question = makeRef<i_Domanda>({.Id = id + std::to_string(pack->domande.size())});
            question->liv_diff = stock.level;
            question->myStat->numero_visualizzazioni_totali = stock.views;
            if (stock.keyword) question->parola_chiave_esclusione = localised(stock.keyword);
            pack->domande.push_back(question);
        }
    }
    return {pack};
}

/// A die that always rolls its highest.
struct Highest final : Random {
    double next() override { return 0.9999; }
};

// The new and seen shares add up to 20, so a test gives just the first. The fixed default seed
// makes the draw the same on each run.
Extraction draw(const std::vector<PackHandle>& packs, int unseen, int category, std::uint64_t seed = 1) {
    SeededRandom random(seed);
    return extractQuestions(packs, {.unseen = unseen, .seen = 20 - unseen}, category, random);
}

LevelCounts levelsOf(const Extraction& game) {
    LevelCounts counts{};
    // Level 1 is counted at index 0. A level outside the four throws here instead of being
    // miscounted.
    for (const auto& question : game.questions) ++counts.at(static_cast<std::size_t>(question->liv_diff) - 1);
    return counts;
}

TEST(Dial, SplitsTheGameAndPricesTheAnswer) {
    // The expected split reads new, seen, and the value of an answer. That value grows with the
    // new questions left in the packs: at the high end it is 80 with none, 95 with 3 and 113 with
    // 250.
    const struct {
        double dial;
        int unseenInPacks;
        Split expected;
    } cases[] = {
        {dialLow, 0, {0, 20, 80}},     {dialHigh, 0, {20, 0, 80}},    {dialHigh, 3, {20, 0, 95}},
        {50, 6, {10, 10, 95}},         {dialHigh, 199, {20, 0, 110}}, {dialLow, 200, {0, 20, 82}},
        {dialHigh, 250, {20, 0, 113}}, {18.1, 60, {0, 20, 81}},       {18.3, 60, {1, 19, 81}},
    };
    for (const auto& [dial, unseenInPacks, expected] : cases) {
        EXPECT_EQ(splitAt(dial, unseenInPacks), expected) << dial << " with " << unseenInPacks;
    }
}

TEST(Dial, FollowsTheDirectionOfTheFingerWithinItsTravel) {
    const Sector sector{.radiusX = 90, .radiusY = 90};
    // The centre gives no direction, so it reads as 90. Distance does not count either: a finger
    // at 900, 900 is far outside the radius of 90 and still reads 45.
    EXPECT_DOUBLE_EQ(sector.degreeTowards({0, 0}), 90);
    EXPECT_NEAR(sector.degreeTowards({900, 900}), 45, 1e-9);
    EXPECT_NEAR(sector.degreeTowards({-2, 0}), 180, 1e-9);
    // Just above the dial the finger is outside the travel, and one unit to either side decides
    // which end it stops at.
    EXPECT_EQ(sector.degreeTowards({1, -90}), Sector::lowEnd);
    EXPECT_EQ(sector.degreeTowards({-1, -90}), Sector::highEnd);
}

TEST(Extraction, SpreadsTheLevelsByCategory) {
    // The counts may exceed the total through rounding: 15 in category 1 gives 7 + 5 + 2 + 2 = 16.
    // Categories outside 0 to 4, such as -1 and 7, are accepted too.
    const struct {
        int total;
        int category;
        LevelCounts expected;
    } cases[] = {
        {20, 0, {16, 2, 2, 0}}, {20, 2, {6, 6, 6, 2}}, {20, 3, {2, 6, 6, 6}},  {20, 4, {0, 4, 4, 12}},
        {15, 1, {7, 5, 2, 2}},  {5, -1, {2, 2, 1, 1}}, {20, 7, {10, 6, 2, 2}}, {2, 4, {1, 0, 0, 1}},
        {3, 4, {0, 0, 1, 2}},   {0, 1, {0, 0, 0, 0}},
    };
    for (const auto& [total, category, expected] : cases) {
        EXPECT_EQ(levelCounts(total, category), expected) << total << " in category " << category;
    }
}

TEST(Extraction, AlwaysGivesTwentyDifferentQuestionsWithTheSeenOnesFirst) {
    std::vector<PackHandle> packs;
    for (const char* id : {"a", "b", "c"}) {
        // Nine seen and nine new questions for each level, in three packs: with 27 of a kind at
        // every level, no draw here runs short.
        packs.push_back(packOf(id, {{1, 9}, {2, 9}, {3, 9}, {4, 9}, {1, 9, 0}, {2, 9, 0}, {3, 9, 0}, {4, 9, 0}}));
    }
    for (int category = -1; category <= 5; ++category) {
        for (int unseen = 0; unseen <= 20; ++unseen) {
            SCOPED_TRACE(std::to_string(unseen) + " new in category " + std::to_string(category));
            const Extraction game = draw(packs, unseen, category, unseen);
            ASSERT_EQ(game.outcome, Complete);
            std::set<Text> ids;
            int fresh = 0;
            for (const auto& question : game.questions) {
                ids.insert(question->Id);
                EXPECT_EQ(question->PacchettoId, question->Id->substr(0, 1));
                // Once a new question has come up, no seen one may follow.
                EXPECT_TRUE(question->isNew() || fresh == 0);
                fresh += question->isNew() ? 1 : 0;
            }
            EXPECT_EQ(game.questions.size(), 20U);
            EXPECT_EQ(ids.size(), 20U);
            // Where both passes draw one too many, the trimming may take both from one kind.
            EXPECT_NEAR(fresh, unseen, unseen % 10 == 5 ? 1 : 0);
        }
    }

    // Of the 22 drawn, the last is the second new one of level 2; the trimming spares it even when the die says the
    // last.
    Highest highest;
    // The new ones are exactly what the pass for 5 asks for, 2 + 2 + 1 + 1 = 6, and the 15 seen
    // ones become 16. That makes the 22, two of which are trimmed.
    const PackHandle exact = packOf("a", {{1, 9}, {2, 9}, {3, 9}, {4, 9}, {1, 2, 0}, {2, 2, 0}, {3, 1, 0}, {4, 1, 0}});
    const Extraction trimmed = extractQuestions({exact}, {.unseen = 5, .seen = 15}, 1, highest);
    ASSERT_EQ(trimmed.questions.size(), 20U);
    EXPECT_TRUE(trimmed.questions.back()->isNew());
    EXPECT_EQ(trimmed.questions.back()->liv_diff, 2);
}

TEST(Extraction, FillsAMissingLevelFromTheOneBelowOrFromTheTop) {
    EXPECT_THAT(levelsOf(draw({packOf("a", {{1, 30}, {2, 30}, {3, 30}, {4, 30}})}, 0, 4)),
                testing::ElementsAre(0, 4, 4, 12));
    // Without level 4 its 12 questions come from level 3, which had 4 of its own: 16.
    EXPECT_THAT(levelsOf(draw({packOf("a", {{1, 30}, {2, 30}, {3, 30}})}, 0, 4)), testing::ElementsAre(0, 4, 16, 0));
    // Level 1 has nothing below it, so its 16 are taken from the top level.
    EXPECT_THAT(levelsOf(draw({packOf("a", {{2, 30}, {3, 30}, {4, 30}})}, 0, 0)), testing::ElementsAre(0, 2, 2, 16));

    // Levels 2 and 3 are in neither pack, so in each of the first four rounds they fill up from the pack picked for
    // level 4, whatever packs were picked for them: each round's three questions come from one pack.
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        // Several seeds are tried because the pack is picked at random, and one lucky pick could
        // hide a mistake.
        const Extraction game = draw({packOf("a", {{4, 30}}), packOf("b", {{1, 30}})}, 0, 4, seed);
        ASSERT_EQ(game.questions.size(), 20U);
        for (std::size_t round = 0; round < 4; ++round) {
            const Text& pack = game.questions[3 * round]->PacchettoId;
            EXPECT_EQ(game.questions[3 * round + 1]->PacchettoId, pack) << "seed " << seed << ", round " << round;
            EXPECT_EQ(game.questions[3 * round + 2]->PacchettoId, pack) << "seed " << seed << ", round " << round;
        }
    }
}

TEST(Extraction, KeepsAKeywordApartUntilNothingElseIsLeft) {
    const auto withKeyword = [](const Extraction& game) {
        return std::count_if(game.questions.begin(), game.questions.end(),
                             [](const auto& question) { return !question->parola_chiave_esclusione.empty(); });
    };
    // The least seen come first, so only the keyword holds these back.
    EXPECT_EQ(withKeyword(draw({packOf("a", {{1, 20, 1, "Roma"}, {1, 20, 2}, {1, 20, 0, "Roma"}, {1, 10, 0}})}, 10, 1)),
              1);
    // Five questions with the keyword and fifteen without make exactly twenty, so the game can be
    // completed only by letting all five in.
    const Extraction scarce = draw({packOf("a", {{1, 5, 1, "Roma"}, {1, 15}})}, 0, 1);
    EXPECT_EQ(scarce.outcome, Complete);
    EXPECT_EQ(withKeyword(scarce), 5);
    // Rounds are counted from 0: the 101st still keeps them apart.
    EXPECT_TRUE(keepsKeywordsApart(100));
    EXPECT_FALSE(keepsKeywordsApart(101));
}

TEST(Extraction, FallsShortOnlyWhenThePacksLackTheQuestions) {
    const PackHandle exact = packOf("a", {{1, 15}, {2, 5, 0}});
    EXPECT_EQ(draw({exact}, 5, 1).outcome, Complete);
    // The same pack given twice adds no questions: 16 seen ones are wanted and there are still 15.
    EXPECT_EQ(draw({exact, exact}, 4, 1).outcome, TooFewSeen);
    EXPECT_EQ(draw({exact, exact}, 6, 1).outcome, TooFewUnseen);
    // Both kinds are short here, 3 against 10, and the outcome names the new ones.
    EXPECT_EQ(draw({packOf("a", {{1, 3}, {1, 3, 0}})}, 10, 1).outcome, TooFewUnseen);
    // No finder takes these, so they must not keep a pass waiting.
    EXPECT_EQ(draw({packOf("a", {{1, 19}, {2.5, 9}, {5, 9}, {kNaN, 9}, {1, 9, -1}})}, 0, 1).outcome, TooFewSeen);
}

}  // namespace
}  // namespace quorvo
