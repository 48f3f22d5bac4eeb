/*
 * Decides which weekly bonuses a player's games have won, by holding each game in turn against a
 * fixed table. Prizes point into that table, so an entry's address serves as its identity.
 */
#include "service/game/Bonuses.h"

#include <algorithm>

namespace quorvo::service {

namespace {

using enum Bonus::Kind;

// Levels of a kind must stay adjacent and ascending, because bonusesWon replaces only the last
// prize that it added.
constexpr Bonus catalogue[] = {
    {RightAnswers, 1, 10, 1000, "Buona la metà", "Almeno 10 risposte esatte in una partita"},
    {RightAnswers, 2, 15, 2500, "Primo della classe", "Almeno 15 risposte esatte in una partita"},
    {RightAnswers, 3, questionsPerGame, 6000, "Percorso netto", "Tutte le 20 risposte esatte in una partita"},
    {Speed, 1, 5000, 1000, "Passo svelto", "Almeno 10 risposte esatte, in media entro 5 secondi"},
    {Speed, 2, 3500, 2500, "Dito veloce", "Almeno 10 risposte esatte, in media entro 3,5 secondi"},
    {Speed, 3, 2000, 5000, "Fulmine", "Almeno 10 risposte esatte, in media entro 2 secondi"},
    {GamesInWeek, 1, 3, 1500, "Cliente abituale", "Pubblica 3 partite nella stessa settimana"},
    {GamesInWeek, 2, 10, 4000, "Di casa al pub", "Pubblica 10 partite nella stessa settimana"},
    {Run, 1, 8, 2000, "Filotto", "8 risposte esatte una dopo l'altra"},
};

bool reached(const Bonus& bonus, const GameResult& game, int gamesSoFar) {
    switch (bonus.kind) {
        // A lower mean is better here. The minimum of ten also keeps out a game without right
        // answers, whose mean is 0.
        case Speed: return game.rightAnswers >= 10 && game.meanRightMs <= bonus.target;
        case GamesInWeek: return gamesSoFar >= bonus.target;
        case RightAnswers: return game.rightAnswers >= bonus.target;
        case Run: return game.longestRun >= bonus.target;
    }
    return false;
}

}  // namespace

std::span<const Bonus> bonusCatalogue() {
    return catalogue;
}

std::string_view codeOf(Bonus::Kind kind) {
    switch (kind) {
        case Speed: return "velocita";
        case GamesInWeek: return "partite_settimanali";
        case RightAnswers: return "esatte";
        case Run: return "serie";
    }
    return {};
}

std::vector<WonBonus> bonusesWon(std::span<const GameResult> games) {
    std::vector<WonBonus> won;
    for (std::size_t game = 0; game < games.size(); ++game) {
        // The catalogue lists the levels of a kind together, the lowest first.
        for (const Bonus& bonus : catalogue) {
            const auto isThis = [&](const WonBonus& prize) { return prize.bonus == &bonus; };
            if (std::any_of(won.begin(), won.end(), isThis)) continue;
            if (!reached(bonus, games[game], static_cast<int>(game) + 1)) continue;
            // A first game with 16 right answers wins level 1, then swaps it for level 2. Level 1
            // is open again after that, so a second game with 12 right answers still wins it.
            if (!won.empty() && won.back().game == game && won.back().bonus->kind == bonus.kind) won.pop_back();
            won.push_back({&bonus, game});
        }
    }
    return won;
}

}  // namespace quorvo::service
