#include "api/Entity/Mobile/PartiteSettimanali/vo/Bonus.h"
#include "api/Entity/Mobile/PartiteSettimanali/vo/Partita.h"
#include "service/game/Standings.h"
#include "service/operations/Operation.h"
#include "service/sample/Players.h"
#include "service/storage/Accounts.h"
#include "service/storage/Secrets.h"

namespace quorvo::service {

namespace {

using Game = i_MobilePartiteSettimanali_Partita;

constexpr int abandoned = -1;

Ref<i_Mobile_Bonus> recordOf(const Bonus& bonus) {
    const std::string code(codeOf(bonus.kind));
    return makeRef<i_Mobile_Bonus>({
        .Id = code + "-" + std::to_string(bonus.level),
        .nome = localised(std::string(bonus.name)),
        .obiettivo = localised(std::string(bonus.goal)),
        .limite = localised("Una volta alla settimana"),
        .codice_univoco = code,
        .condition = {makeRef<i_Mobile_Bonus_Condition>(
            {.level = bonus.level, .param1 = bonus.target, .punti = bonus.points})},
    });
}

Ref<i_Mobile_Bonus_User> recordOf(const WonBonus& won) {
    const Ref<i_Mobile_Bonus> bonus = recordOf(*won.bonus);
    return makeRef<i_Mobile_Bonus_User>({.Id = bonus->Id, .bonus = bonus, .condition = bonus->condition.front()});
}

/// Refuses what no game of the app can hold.
std::vector<Answer> answersOf(const Game& game, int percentage) {
    if (!game.data_partita || game.risposte.empty() || game.risposte.size() > questionsPerGame || percentage < 80 ||
        percentage > 200) {
        throw Refusal{errors::invalidGame};
    }
    std::vector<Answer> answers;
    for (const auto& answer : game.risposte) {
        if (answer->tempo_risposta < 0 || answer->tempo_risposta > 600'000) throw Refusal{errors::invalidGame};
        answers.push_back({answer->tipologia_risposta, answer->tempo_risposta});
    }
    return answers;
}

/// The same for a game that is sent again.
std::string fingerprintOf(const Game& game) {
    std::string text = std::to_string(game.data_partita.value_or(Moment()).instant().ms);
    for (const auto& answer : game.risposte) {
        text += "\n" + orEmpty(answer->DomandaId) + " " + std::to_string(answer->tipologia_risposta) + " " +
                std::to_string(answer->tempo_risposta);
    }
    return digest(text);
}

struct StoredGame {
    int version;
    Week week;
};

/// A game counts for the week in which it first arrives.
StoredGame storeOnce(Context& context, const Ref<Game>& game, int percentage) {
    const GameResult result = scoreGame(answersOf(*game, percentage), percentage);
    const std::string fingerprint = fingerprintOf(*game);
    game->Id = randomId();
    game->data_invio = context.now;
    game->agg_punteggio = result.score;
    context.database.run(
        "INSERT OR IGNORE INTO games (account, week, score, right_answers, mean_right_ms, longest_run, device, "
        "fingerprint, record) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        context.session.account, Week::of(context.now).number, result.score, result.rightAnswers, result.meanRightMs,
        result.longestRun, context.session.device, fingerprint, encodeRecord(game));
    Query row = context.database.query("SELECT version, week FROM games WHERE account = ? AND fingerprint = ?",
                                       context.session.account, fingerprint);
    row.next();
    return {row.integer(0), {row.integer(1)}};
}

r_AggiornaClassificaSettimanale aggiornaClassifica(Context& context, int percentage, const RefList<Game>& games) {
    if (games.empty()) throw Refusal{errors::invalidGame};
    StoredGame last{.version = 0, .week = Week::of(context.now)};
    addSampleGames(context.database, last.week);
    if (percentage != abandoned) {
        for (const Ref<Game>& game : games) last = storeOnce(context, game, percentage);
    }

    const Standing standing = findStanding(standingsOf(context.database, last.week), context.session.account);
    const auto result = makeRef<i_AggiornaClassificaSettimanale>({
        .agg_punteggio = standing.points(),
        .posizione = standing.position,
        .posizione_in_categoria = standing.positionInCategory,
        .categoria_attuale = standing.category.number,
        .version = latestVersion(context.database, context.session.account),
        .myMobileBonusUser = RefList<i_Mobile_Bonus_User>::makeEmpty(),
        .totale_bonus_partite = standing.bonusPoints,
    });
    for (std::size_t game = 0; game < standing.games.size(); ++game) {
        if (standing.versions[game] != last.version) continue;
        result->punteggio = result->punteggio_partita = standing.games[game].score;
        result->totale_bonus_ultima_partita = standing.bonusPointsOf(game);
        for (const WonBonus& won : standing.bonuses) {
            if (won.game == game) result->myMobileBonusUser.push_back(recordOf(won));
        }
    }
    return {{}, result};
}

r_Mobile_Bonus_User getBonusPerUtenteConnesso(Context& context) {
    const Standing standing =
        findStanding(standingsOf(context.database, Week::of(context.now)), context.session.account);
    r_Mobile_Bonus_User reply{{}, RefList<i_Mobile_Bonus_User>::makeEmpty(), standing.bonusPoints};
    for (const WonBonus& won : standing.bonuses) reply.result.push_back(recordOf(won));
    for (const Bonus& bonus : bonusCatalogue()) reply.resultTotal.push_back(recordOf(bonus));
    return reply;
}

}  // namespace

void addGameOperations(Operations& operations) {
    offerToClient(operations, "aggiornaClassificaAdUtenteSettimanaleV2", aggiornaClassifica);
    offerToClient(operations, "getBonusPerUtenteConnesso", getBonusPerUtenteConnesso);
}

}  // namespace quorvo::service
