#pragma once

// What a position of the dial means for the game.

namespace quorvo {

inline constexpr int questionsPerGame = 20;

/// The ends of the dial's travel, in percent of a full turn.
inline constexpr double dialLow = 16.486111111111114;
inline constexpr double dialHigh = 84.79722222222222;

struct Split {
    int unseen = 0;
    int seen = questionsPerGame;
    /// What a right answer is worth, in percent.
    int answerValue = 80;

    bool operator==(const Split&) const = default;
};

/// `unseenInPacks` counts the new questions of the ticked packs: the more they hold, the more an answer can be worth.
Split splitAt(double dial, int unseenInPacks);

}  // namespace quorvo
