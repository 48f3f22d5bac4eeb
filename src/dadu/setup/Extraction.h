#pragma once

#include <array>

#include "dadu/setup/Split.h"
#include "platform/Random.h"
#include "store/PackHandle.h"

// The draw of one game's questions from the ticked packs.

namespace quorvo {

/// For the levels 1 to 4.
using LevelCounts = std::array<int, 4>;

/// Spreads `total` questions over the levels as befits the player's category. The counts may add up to one more.
LevelCounts levelCounts(int total, int category);

/// Whether a pass keeps questions that share an exclusion keyword apart in that round, counted from 0.
bool keepsKeywordsApart(int round);

struct Extraction {
    enum class Outcome { Complete, TooFewUnseen, TooFewSeen };

    Outcome outcome = Outcome::Complete;
    /// The seen ones first.
    RefList<i_Domanda> questions = RefList<i_Domanda>::makeEmpty();
};

Extraction extractQuestions(const std::vector<PackHandle>& packs, const Split& split, int category, Random& random);

}  // namespace quorvo
