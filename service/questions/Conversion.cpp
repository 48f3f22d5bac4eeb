/*
 * Copies questions and packs into the app's record types. Each question passes through
 * questionRecord, which toRecords repeats for a list; the record of a weekly pack wraps those
 * results in link records, while that of a market pack keeps only their number. Texts are
 * localised on the way, but ids, product codes and the name of a weekly pack go over as they are.
 */
#include "questions/Conversion.h"

namespace quorvo::questions {
namespace {

// Zero is the right answer here, against the habit of reading 1 as true.
constexpr double rightAnswer = 0;
constexpr double wrongAnswer = 1;

Ref<i_Domanda> questionRecord(const Question& question) {
    auto record = makeRef<i_Domanda>();
    record->Id = question.id;
    record->liv_diff = question.level;
    record->tempo_domanda = question.seconds;
    record->myStat = makeRef<i_statistiche>();
    record->inc_DomandaTesto.push_back(makeRef<i_DomandaTesto>({.traduzioni = localised(question.text)}));
    for (const auto& option : question.options) {
        // The size is read before the option is added, so four options get the orders 0, 1, 2 and
        // 3.
        record->inc_DomandaRisposte.push_back(makeRef<i_DomandaRisposte>({
            .tipologia_risposta = option.right ? rightAnswer : wrongAnswer,
            .ordine = static_cast<double>(record->inc_DomandaRisposte.size()),
            .traduzioni = localised(option.text),
        }));
    }
    record->frullatore = question.shuffled;
    for (const auto& keyword : question.keywords) record->parola_chiave_esclusione.append(localised(keyword));
    record->note_a_video = question.note.empty() ? LocalisedText::makeEmpty() : localised(question.note);
    return record;
}

}  // namespace

RefList<i_Domanda> toRecords(const std::vector<Question>& questions) {
    auto records = RefList<i_Domanda>::makeEmpty();
    for (const auto& question : questions) records.push_back(questionRecord(question));
    return records;
}

Ref<i_DomandaPacchetti> toRecord(const WeeklyPack& pack) {
    auto record = makeRef<i_DomandaPacchetti>({
        .Id = pack.id,
        .nome = pack.name,
        .numero_domande_partita = static_cast<int>(pack.questions.size()),
    });
    for (const auto& question : toRecords(pack.questions)) {
        // The id comes from the record itself, so the two fields agree.
        record->myDomandePacchettiDomanda.push_back(
            makeRef<i_DomandaPacchetti_Domanda>({.domandaId = question->Id, .myDomanda = question}));
    }
    return record;
}

// The editors' file has no field for is_published, so each pack is marked as published.
Ref<i_MobilePacchetto> toRecord(const MarketPack& pack) {
    return makeRef<i_MobilePacchetto>({
        .Id = pack.id,
        .nome = localised(pack.name),
        .descrizione_preAcquisto = localised(pack.beforePurchase),
        .descrizione_postAcquisto = localised(pack.afterPurchase),
        .prezzo = pack.price,
        .codice_prodotto_market = pack.productCode,
        .numero_domande = static_cast<int>(pack.questions.size()),
        .is_published = true,
        .is_sponsor = pack.sponsor,
    });
}

}  // namespace quorvo::questions
