#pragma once

#include <span>

namespace quorvo::service {

/// A game of the challenge has this many questions.
inline constexpr int questionsPerGame = 20;

struct Answer {
    /// 0 is right, -1 no answer, any other value wrong.
    int kind = 0;
    int ms = 0;
};

/// What the ranking and the bonuses need to know of a game.
struct GameResult {
    int score = 0;
    int rightAnswers = 0;
    int meanRightMs = 0;
    /// The most right answers in a row.
    int longestRun = 0;
};

/// A right answer earns `percentage` per cent of the milliseconds left of twelve seconds; a wrong one loses half of
/// them and a missing one a tenth. No game scores below 0.
GameResult scoreGame(std::span<const Answer> answers, int percentage);

struct Category {
    /// From 0, "Esordiente", to 4, "Campione".
    int number = 0;
    /// How much of the way to the next category is done, in per cent.
    int progress = 0;
};

/// The category of a player with this mean score in the week.
Category categoryOf(int meanScore);

}  // namespace quorvo::service
