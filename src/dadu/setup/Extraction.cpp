/*
 * Draws a game's questions in two passes, seen ones and then new ones, into one shared list. Each
 * pass turns its total into counts per level and goes round the levels until the counts are met or
 * the packs have no candidate left. What the passes draw beyond the size of a game is removed at
 * the end.
 */
#include "dadu/setup/Extraction.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "store/QuorvoMobileDB.h"

namespace quorvo {

namespace {

constexpr int levels = 4;

// Shares in percent for levels 1 to 4; each row adds up to 100.
LevelCounts percentagesOf(int category) {
    switch (category) {
        case 0: return {80, 10, 10, 0};
        case 2: return {30, 30, 30, 10};
        case 3: return {10, 30, 30, 30};
        case 4: return {0, 20, 20, 60};
        // Category 1, and a player whose category is not known.
        default: return {50, 30, 10, 10};
    }
}

int sum(const LevelCounts& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

/// Draws the questions of one kind, seen or new, into the game's list.
struct Pass {
    const std::vector<PackHandle>& packs;
    RefList<i_Domanda>& drawn;
    Random& random;
    bool seen;

    /// False when the packs ran out first.
    bool run(int total, int category) const {
        // The list may already hold the other pass's questions, so success is measured by growth.
        const std::size_t before = drawn.size();
        LevelCounts missing = levelCounts(total, category);
        for (int round = 0; sum(missing) > 0 && QuorvoMobileDB::holdCandidate(packs, seen, drawn); ++round) {
            serveLevels(missing, keepsKeywordsApart(round));
        }
        return static_cast<int>(drawn.size() - before) >= total;
    }

    void serveLevels(LevelCounts& missing, bool keywordsApart) const {
        std::array<bool, levels> found{};
        const PackHandle* pack = nullptr;
        for (int i = 0; i < levels; ++i) {
            pack = &packs[randomPick(random, packs.size())];
            // A draw adds to the list, so it must be skipped for a level that needs nothing. The
            // pack is picked regardless.
            found[i] = missing[i] > 0 && drawOne(i + 1, *pack, keywordsApart);
        }
        // A level left empty-handed turns to the pack picked last: to the levels below it, then down from the top.
        for (int i = levels - 1; i >= 0; --i) {
            for (int down = 1; down < levels && missing[i] > 0 && !found[i]; ++down) {
                // Level 3, for example, tries levels 2, 1 and then 4.
                found[i] = drawOne((i - down + levels) % levels + 1, *pack, keywordsApart);
            }
            // The level that wanted the question is charged, not the one that supplied it, so the
            // sum still shrinks.
            if (found[i]) --missing[i];
        }
    }

    bool drawOne(int level, const PackHandle& pack, bool keywordsApart) const {
        const auto find = seen ? QuorvoMobileDB::findDomandeForPartitaTematicaEdite
                               : QuorvoMobileDB::findDomandeForPartitaTematicaInedite;
        return !find(random, level, 1, pack, 100, &drawn, keywordsApart).empty();
    }
};

}  // namespace

bool keepsKeywordsApart(int round) {
    // After these, questions that share a keyword may meet in one game.
    constexpr int roundsWithKeywordsApart = 101;
    // Rounds 0 to 100 keep them apart.
    return round < roundsWithKeywordsApart;
}

LevelCounts levelCounts(int total, int category) {
    LevelCounts counts = percentagesOf(category);
    // Rounding can miss the total. Five questions in category 2 give 2, 2, 2, 1, which is 7, and
    // the next line makes it 6. One question in that category gives four zeros, and level 1 then
    // gets it.
    for (int& count : counts) count = static_cast<int>(std::lround(total / 100.0 * count));
    if (sum(counts) > total) --*std::find_if(counts.begin(), counts.end(), [](int count) { return count > 0; });
    if (sum(counts) < total) ++counts[0];
    return counts;
}

Extraction extractQuestions(const std::vector<PackHandle>& packs, const Split& split, int category, Random& random) {
    using enum Extraction::Outcome;
    Extraction game;
    if (!Pass{packs, game.questions, random, true}.run(split.seen, category)) game.outcome = TooFewSeen;
    // Runs second, so when both kinds fall short the outcome names the unseen ones.
    if (!Pass{packs, game.questions, random, false}.run(split.unseen, category)) game.outcome = TooFewUnseen;

    auto& questions = game.questions.items();
    // Needed because either pass may draw one question too many.
    while (questions.size() > questionsPerGame) {
        const auto allButLast = static_cast<double>(questions.size() - 1);
        questions.erase(questions.begin() + static_cast<std::ptrdiff_t>(random.next() * allButLast));
    }
    return game;
}

}  // namespace quorvo
