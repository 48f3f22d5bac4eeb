/*
 * Answers the calls about the weekly ranking, from a page of it to a search and the caller's own
 * place, and keeps each account's favourites. A ranking is not stored ready-made: `rankingOf`
 * builds all rows of a week at each call, and `rankingReply` then filters them and cuts out a
 * page. Positions are set before the filter, so a row keeps its place in the whole ranking
 * whatever else is shown. The session's account decides which rows count as favourites and whose
 * place heads the reply.
 */
#include <set>

#include "api/Entity/Mobile/PartiteSettimanali/vo/Classifica.h"
#include "api/Security/vo/Risultato.h"
#include "service/Text.h"
#include "service/game/Standings.h"
#include "service/operations/Operation.h"
#include "service/sample/Players.h"
#include "service/storage/Accounts.h"

namespace quorvo::service {

namespace {

/// The current week and those before it that the archive lists.
constexpr int weeksListed = 4;

using Row = Ref<i_ClassificaMobileSingle>;

std::vector<Row> rankingOf(Context& context, Week week) {
    const int weeksAgo = Week::of(context.now).number - week.number;
    // The sample games must be in the database before the standings are read, or they would not
    // count. They are added for the current week (0) and the three before it; a coming week gives
    // a negative number and is left alone, as is one 4 or more weeks back.
    if (weeksAgo >= 0 && weeksAgo < weeksListed) addSampleGames(context.database, week);

    // Read once into a set, so that marking a row takes a lookup and not a query.
    std::set<std::string> favourites;
    Query favourite =
        context.database.query("SELECT favourite FROM favourites WHERE account = ?", context.session.account);
    while (favourite.next()) favourites.insert(favourite.text(0));

    std::vector<Row> rows;
    for (const Standing& standing : standingsOf(context.database, week)) {
        // What passes must have at least one game, because the row reads the last game and the
        // bonus at `size() - 1`.
        if (!standing.ranked()) continue;
        rows.push_back(makeRef<i_ClassificaMobileSingle>({
            .IdUser = standing.account,
            .nickname = standing.nickname,
            .punteggio = standing.points(),
            .numero_partite = static_cast<int>(standing.games.size()),
            .posizione = standing.position,
            .is_preferito = favourites.contains(standing.account),
            .punteggio_ultima_partita = standing.games.back().score,
            .posizione_in_categoria = static_cast<double>(standing.positionInCategory),
            .categoria_attuale = static_cast<double>(standing.category.number),
            .risultato_percentuale_superamento_livello = static_cast<double>(standing.category.progress),
            .media_punteggio = static_cast<double>(standing.meanScore),
            .punteggio_partita = standing.bestScore,
            .totale_bonus_partite = standing.bonusPoints,
            .totale_bonus_ultima_partita = standing.bonusPointsOf(standing.games.size() - 1),
        }));
    }
    return rows;
}

/// One page of the week's rows that pass the test.
r_ClassificaMobileSingle rankingReply(Context& context, Week week, int page, int rowsPerPage,
                                      const std::function<bool(const Row&)>& wanted) {
    const auto result = makeRef<i_ClassificaMobileSingle_result>({.dal = week.first(), .al = week.last()});
    std::vector<Row> rows;
    for (const Row& row : rankingOf(context, week)) {
        if (wanted(row)) rows.push_back(row);
        // Comes after the filter but does not depend on it: the caller's own place is filled in
        // even when the row fails the test or falls on another page. Without a row for the caller,
        // both fields keep their defaults.
        if (row->IdUser != context.session.account) continue;
        result->posizione_in_classifica = row->posizione;
        result->punteggio_ultima_partita = row->punteggio_ultima_partita;
    }
    const std::span<const Row> shown = pageOf(rows, page, rowsPerPage);
    // The span only points into `rows`, which ends with this function, so the page is copied into
    // the result.
    result->classifica = std::vector<Row>(shown.begin(), shown.end());
    return {{}, result};
}

// There is one ranking, by points, whatever the order and the pack. A category below 0 stands for all.
r_ClassificaMobileSingle getClassificaSettimanale(Context& context, int page, int rowsPerPage, Instant dal,
                                                  Instant /*al*/, bool onlyFavourites, int /*order*/, int category,
                                                  const OptionalIdText&, bool, const OptionalIdText&,
                                                  const OptionalIdText& /*packId*/) {
    // The week is the one that holds `dal`. Both tests must pass: favourites only with category 3
    // shows the favourites within category 3. The category was made from a whole number, so
    // comparing it as a double is exact.
    return rankingReply(context, Week::of(dal), page, rowsPerPage, [=](const Row& row) {
        return (!onlyFavourites || row->is_preferito) && (category < 0 || row->categoria_attuale == category);
    });
}

// A refusal still carries the week's bounds, by which the set-up screen counts its games.
r_ClassificaMobileSingle getPosizioneInClassifica(Context& context, Instant dal, Instant /*al*/,
                                                  const OptionalIdText& /*packId*/) {
    const std::string& account = context.session.account;
    // The test passes the caller's row alone, so one page of one row is enough.
    r_ClassificaMobileSingle reply =
        rankingReply(context, Week::of(dal), 1, 1, [&](const Row& row) { return row->IdUser == account; });
    if (!reply.result->classifica.empty()) return reply;
    // The tests go from the widest reason to the narrowest: no registered account, then no game
    // published yet (version 0), then games but none ranked in this week.
    if (!isRegistered(context.database, account)) return refused(errors::notRegistered, reply);
    return refused(latestVersion(context.database, account) == 0 ? errors::neverPlayed : errors::notInWeek, reply);
}

r_ClassificaMobileSingle cercaInClassifica(Context& context, const SearchText& nickname) {
    // Both sides are folded, and the text may stand anywhere in the nickname. Only the first 50
    // matches of the current week are sent.
    const std::string wanted = folded(*nickname);
    return rankingReply(context, Week::of(context.now), 1, 50, [&](const Row& row) {
        return folded(orEmpty(row->nickname)).find(wanted) != std::string::npos;
    });
}

r_ListaClassificheSettimanaliMobile getListaClassificheSettimanali(Context& context) {
    r_ListaClassificheSettimanaliMobile reply;
    // Lists the current week first, then back in time. The bound is the one `rankingOf` tests, so
    // each week listed has its sample games added before its first row is read; a larger bound
    // here alone would lose that.
    for (int weeksAgo = 0; weeksAgo < weeksListed; ++weeksAgo) {
        const Week week{Week::of(context.now).number - weeksAgo};
        reply.result.push_back(makeRef<i_ListaClassificheSettimanaliMobile>(
            {week.first(), week.last(), rankingOf(context, week).at(0)->nickname}));
    }
    return reply;
}

RisultatoBoolean aggiungiAiPreferiti(Context& context, const IdText& userId) {
    // Refuses an unregistered id before writing. Adding a favourite twice succeeds and changes
    // nothing.
    if (!isRegistered(context.database, *userId)) throw Refusal{errors::unknownPlayer};
    context.database.run("INSERT OR IGNORE INTO favourites VALUES (?, ?)", context.session.account, *userId);
    return {{}, true};
}

RisultatoBoolean rimuoviDaiPreferiti(Context& context, const IdText& userId) {
    // An id that is no favourite deletes nothing, and the answer is still true, so the call can be
    // repeated.
    context.database.run("DELETE FROM favourites WHERE account = ? AND favourite = ?", context.session.account,
                         *userId);
    return {{}, true};
}

}  // namespace

void addRankingOperations(Operations& operations) {
    // The text is the name that clients call and must stay when a function is renamed; three of
    // them end in V2, which the functions do not.
    offerToClient(operations, "getClassificaSettimanaleV2", getClassificaSettimanale);
    offerToClient(operations, "getPosizioneInClassificaSettimanaleV2", getPosizioneInClassifica);
    offerToClient(operations, "cercaInClassificaV2", cercaInClassifica);
    offerToClient(operations, "getListaClassificheSettimanali", getListaClassificheSettimanali);
    offerToClient(operations, "aggiungiAiPreferiti", aggiungiAiPreferiti);
    offerToClient(operations, "rimuoviDaiPreferiti", rimuoviDaiPreferiti);
}

}  // namespace quorvo::service
