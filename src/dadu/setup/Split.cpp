/*
 * Turns a dial position into the share of unseen questions and the worth of a right answer, both
 * linear in how far the dial has travelled.
 */
#include "dadu/setup/Split.h"

#include <algorithm>
#include <cmath>

namespace quorvo {

namespace {

constexpr int baseValue = 80;
constexpr double massimo_boost = 110;
constexpr double boostPerQuestion = 5;
/// From this many new questions on, each hundred of them adds a point.
constexpr int largeStock = 200;

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

Split splitAt(double dial, int unseenInPacks) {
    const double travel = 100 / (dialHigh - dialLow) * (dial - dialLow);
    const int unseen = rounded(questionsPerGame / 100.0 * travel);
    // Six new questions already reach the cap: 80 + 5 * 6 = 110.
    const double boost = std::min(baseValue + boostPerQuestion * unseenInPacks, massimo_boost);
    const int extra = unseenInPacks >= largeStock ? rounded(unseenInPacks / 100.0) : 0;
    // Halfway with 4 new questions the boost is 100, so an answer is worth 20 / 100 * 50 + 80 =
    // 90.
    return {.unseen = unseen,
            .seen = questionsPerGame - unseen,
            .answerValue = rounded((boost - baseValue) / 100 * travel + baseValue) + extra};
}

}  // namespace quorvo
