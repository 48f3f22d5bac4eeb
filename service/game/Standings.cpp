/*
 * Builds a week's table from the stored games: rows are grouped by account, each account is summed
 * up, and then all are sorted and numbered. Summing up has to come first, since the order depends
 * on the bonus points that it adds.
 */
#include "service/game/Standings.h"

#include <algorithm>
#include <map>

namespace quorvo::service {

namespace {

// Needs at least one game, as it divides by their number, and must run once per standing, as
// bonusPoints is added to.
void sumUp(Standing& standing) {
    std::int64_t total = 0;
    for (const GameResult& game : standing.games) {
        total += game.score;
        standing.bestScore = std::max(standing.bestScore, game.score);
    }
    standing.meanScore = static_cast<int>(total / std::ssize(standing.games));
    standing.category = categoryOf(standing.meanScore);
    standing.bonuses = bonusesWon(standing.games);
    for (const WonBonus& won : standing.bonuses) standing.bonusPoints += won.bonus->points;
}

void rank(std::vector<Standing>& standings) {
    std::sort(standings.begin(), standings.end(), [](const Standing& a, const Standing& b) {
        // Points are negated so that the highest come first while the lower first version still
        // wins a tie.
        return std::pair(-a.points(), a.versions.front()) < std::pair(-b.points(), b.versions.front());
    });
    int ranked = 0;
    std::map<int, int> rankedInCategory;
    for (Standing& standing : standings) {
        // Device accounts keep their place in the list but use up no number: if the second of
        // three is one, the others are 1 and 2.
        if (!standing.ranked()) continue;
        standing.position = ++ranked;
        standing.positionInCategory = ++rankedInCategory[standing.category.number];
    }
}

}  // namespace

int Standing::bonusPointsOf(std::size_t game) const {
    int points = 0;
    for (const WonBonus& won : bonuses) points += won.game == game ? won.bonus->points : 0;
    return points;
}

std::vector<Standing> standingsOf(Database& database, Week week) {
    std::vector<Standing> standings;
    Query game = database.query(
        "SELECT account, nickname, version, score, right_answers, mean_right_ms, longest_run "
        "FROM games JOIN accounts ON id = account WHERE week = ? ORDER BY account, version",
        week.number);
    while (game.next()) {
        // Sorting by account keeps its rows together, so a look at the last standing is enough.
        if (standings.empty() || standings.back().account != game.text(0)) {
            standings.push_back({.account = game.text(0), .nickname = game.text(1)});
        }
        standings.back().versions.push_back(game.integer(2));
        standings.back().games.push_back({game.integer(3), game.integer(4), game.integer(5), game.integer(6)});
    }
    for (Standing& standing : standings) sumUp(standing);
    rank(standings);
    return standings;
}

Standing findStanding(const std::vector<Standing>& standings, std::string_view account) {
    const auto found = std::find_if(standings.begin(), standings.end(),
                                    [account](const Standing& standing) { return standing.account == account; });
    return found == standings.end() ? Standing{} : *found;
}

}  // namespace quorvo::service
