/*
 * Builds the archive's pack afresh on each call, choosing its questions from the database, from
 * the seed or, when there is neither, leaving it without any.
 */
#include "dadu/menu/CulturaGenerale.h"

namespace quorvo {

namespace {

// The archive's questions come first, then those of each weekly pack in stored order. The list is
// new, but the marks are set on the database's own questions.
std::vector<Ref<i_Domanda>> ownQuestions(const QuorvoMobileDB& db) {
    std::vector<Ref<i_Domanda>> questions = db.myDomande.toVector();
    for (const auto& weekly : db.myDomandeSettimanali) {
        for (auto& question : weekly->questions()) questions.push_back(std::move(question));
    }
    for (const auto& question : questions) question->markSeen();
    return questions;
}

LocalisedText inNoLanguage(std::string testo) {
    return {makeRef<i_TestoLingua>({.testo = std::move(testo)})};
}

}  // namespace

Ref<i_MobilePacchetto> buildCulturaGenerale(const QuorvoMobileDB& db, const QuorvoMobileDB* seed) {
    auto pack = makeRef<i_MobilePacchetto>();
    pack->Id = "000000000000000000000000";
    pack->codice_prodotto_market = culturaGeneraleCode;
    pack->nome = inNoLanguage("Il tuo personale Archivio Quorvo");
    pack->descrizione_postAcquisto = inNoLanguage(
        "Tantissime domande di cultura generale. Aggiungi pacchetti tematici dal Market per un maggior divertimento");
    pack->data_pubblicazione = toInstant({.year = 2013, .month = 6, .day = 1});
    // A list of its own, because the finders reorder it.
    if (!db.myDomande.empty()) {
        // Weekly questions come in only along with an archive; a database that holds weekly packs
        // alone still falls to the seed.
        pack->domande = ownQuestions(db);
    } else if (seed) {
        // Unlike the database's own questions, these are not marked as seen here.
        pack->domande = seed->myDomande.toVector();
    }
    return pack;
}

}  // namespace quorvo
