/*
 * Fills the database with a fixed cast of players, their votes for the pubs and a week of games,
 * the same on each run. A player is a place in the nickname table, which also sets how well they
 * play, and the random draws are seeded with the pub or the week. Players go in before games,
 * whose rows carry their ids.
 */
#include "service/sample/Players.h"

#include <array>

#include "platform/Random.h"
#include "service/Text.h"
#include "service/game/Scoring.h"
#include "service/sample/Pubs.h"

namespace quorvo::service {

namespace {

// From the strongest player to the weakest.
constexpr std::string_view nicknames[] = {
    // clang-format off
    "LupoDiMare", "civetta_79", "Tarassaco", "ZeroVirgola", "Bergamotto", "QuartoPiano", "MaestraPina", "Tiramisù",
    "Sestante", "dado_tratto", "Maggiolino", "NonnaSprint", "Zafferano", "Girasole88", "IlSuggeritore", "Pennino",
    "VentoDiBora", "Radicchio", "capitan_boh", "Meridiana", "TreCivette", "Ossimoro", "Lucciola", "Pistacchio",
    "ultimo_banco", "Calamaio", "Tramontana", "SenzaFretta", "Mirtilla", "Astrolabio", "Grissino", "dottor_forse",
    "Bussola", "PuntoEVirgola", "Castagna91", "Semiminima", "Origano", "GattoDiSera", "Palindromo", "Nocciolina",
    "tasto_B", "Fuoricorso", "Scirocco", "Mappamondo", "Rosmarino", "QuasiGiusto", "Libellula", "Cruciverba",
    "Focaccia", "pesce_rosso", "Arcobaleno7", "Tartufo", "VocabolarioBlu", "Maestrale", "Biscotto", "RispostaC",
    "Cometa", "Sottobicchiere", "Papavero", "mezzo_punto", "Trottola", "Basilico", "AllUltimo", "Quadernetto",
    "Marmotta", "Chinotto", "volpe_pigra", "Aquilone", "Pallottoliere", "Ciliegia", "TiroAIndovinare", "Gomitolo",
    "Polenta", "prima_volta", "Soffione", "Bradipo02", "Tisana", "MatitaRossa", "Lumachina", "PassavoDiQui",
    // clang-format on
};
constexpr int playerCount = std::size(nicknames);

std::string playerId(int player) {
    return "giocatore-" + std::to_string(player + 1);
}

// Skill falls evenly from 1 for player 0 to 1/80 for the last, so the order of the nicknames
// decides how games turn out.
GameResult playGame(int player, Random& random) {
    const double skill = 1 - static_cast<double>(player) / playerCount;
    std::array<Answer, questionsPerGame> answers;
    for (Answer& answer : answers) {
        // Kind 0 has a chance of 0.93 for the strongest player and about 0.41 for the weakest.
        answer.kind = random.next() < 0.40 + 0.53 * skill ? 0 : 1;
        answer.ms = static_cast<int>((5800 - 3200 * skill) * (0.6 + 0.8 * random.next()));
    }
    return scoreGame(answers, 100);
}

// Voters stand 11 places apart, so a pub's two to six votes come from different players: pub index
// 3 gets five, from places 3, 14, 25, 36 and 47.
void addVotes(Database& database, const Pub& pub, Instant now) {
    SeededRandom random(pub.index());
    for (int voter = 0; voter < 2 + pub.index() % 5; ++voter) {
        Bytes marks;
        for (int aspect = 0; aspect < 7; ++aspect) {
            // The sum stays between 2.5 and 5.9, and the cast cuts it to a whole mark from 2 to 5.
            marks.push_back(static_cast<std::uint8_t>(2.5 + (pub.index() + aspect * 2) % 3 * 0.7 + random.next() * 2));
        }
        database.run("INSERT INTO votes VALUES (?, ?, ?, ?)", pub.id(),
                     playerId((pub.index() + voter * 11) % playerCount), marks, daysBefore(now, (voter + 1) * 9).ms);
    }
}

}  // namespace

void addSamplePlayers(Database& database, Instant now) {
    // The first player stands for the whole cast: once that account exists, neither accounts nor
    // votes are written.
    if (database.query("SELECT 1 FROM accounts WHERE id = ?", playerId(0)).next()) return;
    for (int player = 0; player < playerCount; ++player) {
        database.run("INSERT INTO accounts (id, nickname, nickname_key, created) VALUES (?, ?, ?, ?)", playerId(player),
                     nicknames[player], folded(nicknames[player]), now.ms);
    }
    for (const Pub& pub : pubs()) {
        if (pub.evenings != Evenings::NotStarted) addVotes(database, pub, now);
    }
}

void addSampleGames(Database& database, Week week) {
    // An ignored insert changes no row, so run() returns false for a week that has its games.
    if (!database.run("INSERT OR IGNORE INTO sample_weeks VALUES (?)", week.number)) return;
    // One generator serves the whole week, so a player inserted in the middle changes the games of
    // those after.
    SeededRandom random(week.number);
    for (int player = 0; player < playerCount; ++player) {
        for (int games = 1 + static_cast<int>(random.next() * 7); games > 0; --games) {
            const GameResult game = playGame(player, random);
            database.run(
                "INSERT INTO games (account, week, score, right_answers, mean_right_ms, longest_run) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                playerId(player), week.number, game.score, game.rightAnswers, game.meanRightMs, game.longestRun);
        }
    }
}

}  // namespace quorvo::service
