#pragma once

#include <string>

#include "service/game/Bonuses.h"
#include "service/game/Week.h"
#include "service/storage/Database.h"

namespace quorvo::service {

/// How one account did in one week.
struct Standing {
    std::string account;
    /// Empty for a device account.
    std::string nickname;
    /// In the order they were published, each with its data version.
    std::vector<GameResult> games;
    std::vector<int> versions;

    std::vector<WonBonus> bonuses;
    int bestScore = 0;
    int meanScore = 0;
    int bonusPoints = 0;
    Category category;
    /// From 1; 0 for a device account, which plays but is not ranked.
    int position = 0;
    int positionInCategory = 0;

    int points() const { return bestScore + bonusPoints; }
    bool ranked() const { return !nickname.empty(); }
    int bonusPointsOf(std::size_t game) const;
};

/// Everybody who played in the week, by points; of two with equal points, the one who published first leads.
std::vector<Standing> standingsOf(Database& database, Week week);

/// An empty standing if the account is not among them.
Standing findStanding(const std::vector<Standing>& standings, std::string_view account);

}  // namespace quorvo::service
