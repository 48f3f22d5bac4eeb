/*
 * Hands out questions, as the starting archive, the pack of the week and the packs of the market,
 * and brings a device back in step with its account. The questions come from the catalogue, while
 * the database notes what an account has had. Those notes link the calls: a weekly download writes
 * the row that `resyncDomande` reads later, and `acquistaPacchetto` writes the row by which
 * `getAllPacchetti` marks a pack as acquired.
 */
#include <set>

#include "api/Entity/Domande/vo/DomandaPacchetti.h"
#include "api/Entity/Mobile/Pacchetti/vo/MobilePacchetto.h"
#include "api/Entity/Mobile/PartiteSettimanali/vo/Partita.h"
#include "api/Security/vo/Risultato.h"
#include "questions/Conversion.h"
#include "service/game/Week.h"
#include "service/operations/Operation.h"
#include "service/pictures/Raster.h"
#include "service/storage/Accounts.h"
#include "service/storage/Secrets.h"

namespace quorvo::service {

namespace {

r_Domanda questionsReply(const std::vector<questions::Question>& list) {
    return {{}, questions::toRecords(list), static_cast<double>(list.size())};
}

/// False when the account had its archive already.
bool handOverArchive(Context& context, const std::string& userId) {
    // The id in the arguments must be that of the session, so a call can mark only its own
    // account.
    if (userId != context.session.account) throw Refusal{errors::wrongCredentials};
    // Test and mark are one statement: the update finds a row only while the flag is unset, which
    // tells the first call from a repeated one.
    return context.database.run("UPDATE accounts SET has_archive = 1 WHERE id = ? AND NOT has_archive", userId);
}

// The device offers to start from the questions that ship with it; one that has none must download them.
RisultatoBoolean getListaDomandeIniziali_v2(Context& context, const IdText& userId, const IdTexts& seedIds) {
    if (seedIds->empty()) throw Refusal{errors::missingQuestions};
    // The result is ignored, so a repeated call succeeds, where `getListaDomandeIniziali` would
    // answer `alreadyInitialised`.
    handOverArchive(context, *userId);
    return {{}, true};
}

r_Domanda getListaDomandeIniziali(Context& context, const IdText& userId) {
    const bool firstTime = handOverArchive(context, *userId);
    const r_Domanda reply = questionsReply(context.catalogue().archive);
    // The refusal is returned and not thrown, so a repeated call still carries the whole archive
    // beside its error code.
    return firstTime ? reply : refused(errors::alreadyInitialised, reply);
}

/// The packs take turns, so that every week has one.
Ref<i_DomandaPacchetti> packOf(Context& context, Week week) {
    const std::vector<questions::WeeklyPack>& packs = context.catalogue().weekly;
    if (packs.empty()) throw Refusal{errors::missingQuestions};
    // With 5 packs, week 12 gets the pack at 12 % 5 = 2, and so does week 17. Adding, removing or
    // reordering packs therefore also changes what a past week yields.
    Ref<i_DomandaPacchetti> pack = questions::toRecord(packs[static_cast<std::size_t>(week.number) % packs.size()]);
    // One pack serves many weeks, so its dates are those of the week asked for.
    pack->data_pubblicazione = week.first();
    pack->data_pubblicazione_finale = week.last();
    return pack;
}

r_DomandaPacchetti getListaDomandeSettimanali(Context& context) {
    const Week week = Week::of(context.now);
    // Notes the week for `missingPacks`, and lets a second download in the same week pass. If
    // there is no pack, the refusal thrown by `packOf` undoes this row too.
    context.database.run("INSERT OR IGNORE INTO weekly_downloads VALUES (?, ?)", context.session.account, week.number);
    return {{}, {packOf(context, week)}};
}

/// The weekly packs that the account has downloaded and the device lacks. A pack is known by its first question.
RefList<i_DomandaPacchetti> missingPacks(Context& context, const List<Text>& firstQuestionIds) {
    std::set<Text> held(firstQuestionIds.begin(), firstQuestionIds.end());
    auto packs = RefList<i_DomandaPacchetti>::makeEmpty();
    Query row = context.database.query("SELECT week FROM weekly_downloads WHERE account = ? ORDER BY week DESC",
                                       context.session.account);
    while (row.next()) {
        const Ref<i_DomandaPacchetti> pack = packOf(context, {row.integer(0)});
        const Ref<i_DomandaPacchetti_Domanda> first = pack->myDomandePacchettiDomanda.get(0);
        // `insert` succeeds only for an id not yet in the set, which leaves out the packs the
        // device holds as well as repeats. If weeks 12 and 17 share a pack, it is sent once, dated
        // as week 17, because the rows come newest first.
        if (first && held.insert(first->domandaId).second) packs.push_back(pack);
    }
    return packs;
}

/// A device that has never had a version gets every game; any other holds its own, and gets those played elsewhere.
/// Publishing also raises its version, past games that it has not been sent, so the session remembers how far it got.
RefList<i_MobilePartiteSettimanali_Partita> missingGames(Context& context, int version) {
    auto games = RefList<i_MobilePartiteSettimanali_Partita>::makeEmpty();
    // The token's digest picks the session, and with it the account whose games are read. Taking
    // the smaller of the two versions closes the gap left by publishing: if the device says 12 but
    // the session was synced to 9, games 10 to 12 from other devices are still sent.
    Query row = context.database.query(
        "SELECT record FROM games JOIN sessions USING (account) WHERE token_digest = ?1 "
        "AND (?2 < 0 OR (games.device != sessions.device AND version > min(?2, synced))) ORDER BY version",
        digest(context.session.token), version);
    while (row.next()) {
        games.push_back(decodeRecord<i_MobilePartiteSettimanali_Partita>(row.bytes(0)));
        games.back()->UserId = context.session.account;
    }
    return games;
}

r_resyncDomande resyncDomande(Context& context, int version, const IdTexts& firstQuestionIds,
                              const IdTexts& /*marketPackIds*/) {
    // The operation runs alone, so no game can be added between reading the games and reading the
    // latest version.
    const auto result =
        makeRef<i_resyncDomande>({missingPacks(context, *firstQuestionIds), missingGames(context, version),
                                  latestVersion(context.database, context.session.account)});
    // Must follow `missingGames`, which reads the old `synced`: raised earlier, it would pass over
    // games not yet sent. The last condition spares a write when nothing has changed.
    context.database.run("UPDATE sessions SET synced = ?1 WHERE token_digest = ?2 AND synced != ?1", result->version,
                         digest(context.session.token));
    return {{}, result};
}

r_MobilePacchetto getAllPacchetti(Context& context, int width) {
    const auto picture = [width](const std::filesystem::path& file) {
        return makeBlob(rasterise(file, width, ImageFormat::Jpeg).file);
    };
    r_MobilePacchetto reply{{}, RefList<i_MobilePacchetto>::makeEmpty()};
    Week published = Week::of(context.now);
    for (const questions::MarketPack& pack : context.catalogue().market) {
        const Ref<i_MobilePacchetto> record = questions::toRecord(pack);
        record->data_pubblicazione = published.first();
        // Packs are dated two weeks apart in catalogue order: if this is week 100, the first gets
        // week 100, the next 98, then 96.
        published.number -= 2;
        record->is_acquistato =
            context.database
                .query("SELECT 1 FROM installs WHERE account = ? AND pack = ?", context.session.account, pack.id)
                .next();
        record->Image = picture(pack.picture);
        // A pack with a sponsor needs at least three adverts, since `at` throws when one is
        // missing.
        if (pack.sponsor) {
            record->ImageAdv1 = picture(pack.adverts.at(0));
            record->ImageAdv2 = picture(pack.adverts.at(1));
            record->ImageAdv3 = picture(pack.adverts.at(2));
        }
        reply.result.push_back(record);
    }
    return reply;
}

r_Domanda acquistaPacchetto(Context& context, const IdText& productCode, const IdText& userId) {
    // The account comes from the arguments and not from a session, so it is checked before a row
    // is written for it.
    if (!isRegistered(context.database, *userId)) throw Refusal{errors::notRegistered};
    for (const questions::MarketPack& pack : context.catalogue().market) {
        if (pack.productCode != *productCode) continue;
        // A pack acquired before passes here as well, and its questions are sent again.
        context.database.run("INSERT OR IGNORE INTO installs VALUES (?, ?)", *userId, pack.id);
        return questionsReply(pack.questions);
    }
    throw Refusal{errors::unknownPack};
}

}  // namespace

void addQuestionOperations(Operations& operations) {
    offerToClient(operations, "getListaDomandeIniziali", getListaDomandeIniziali);
    offerToClient(operations, "getListaDomandeIniziali_v2", getListaDomandeIniziali_v2);
    offerToClient(operations, "getListaDomandeSettimanali", getListaDomandeSettimanali);
    offerToClient(operations, "resyncDomande", resyncDomande);

    offer(operations, destinations::market, "getAllPacchetti", Role::SessionAndPassword, getAllPacchetti);
    offer(operations, destinations::market, "acquistaPacchetto", Role::DeveloperAndPassword, acquistaPacchetto);
}

}  // namespace quorvo::service
