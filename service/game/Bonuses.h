#pragma once

#include <string_view>
#include <vector>

#include "service/game/Scoring.h"

namespace quorvo::service {

/// A prize that can be won once a week.
struct Bonus {
    enum class Kind { Speed, GamesInWeek, RightAnswers, Run };
    Kind kind;
    int level;
    /// Milliseconds, games or answers, according to the kind.
    int target;
    int points;
    std::string_view name;
    std::string_view goal;
};

std::span<const Bonus> bonusCatalogue();

/// The code by which the app chooses the icon.
std::string_view codeOf(Bonus::Kind kind);

struct WonBonus {
    const Bonus* bonus;
    /// The index of the game that won it.
    std::size_t game;
};

/// The bonuses that a player's games of one week have won; the games come in the order they were published.
/// A game wins at most one of each kind, the highest still open, so that the app's four cards can show them all.
std::vector<WonBonus> bonusesWon(std::span<const GameResult> games);

}  // namespace quorvo::service
