/*
 * Reckons a game's counts and score from its answers, and defines the wire form of the game
 * records and their replies. The four `calcola` methods walk `risposte` afresh at each call and
 * store nothing, so `agg_punteggio` keeps whatever it held. An absent list reads as empty and
 * gives 0 throughout.
 */
#include "api/Entity/Mobile/PartiteSettimanali/vo/Partita.h"

#include <algorithm>
#include <cmath>

#include "api/Members.h"

namespace quorvo {

namespace {

// The list must hold no null, as each entry is dereferenced; a decoded list keeps that rule.
int countKind(const RefList<i_MobilePartiteSettimanali_Partita_Risposte>& risposte, int kind) {
    return static_cast<int>(std::count_if(risposte.begin(), risposte.end(), [kind](const auto& risposta) {
        return risposta->tipologia_risposta == kind;
    }));
}

}  // namespace

int i_MobilePartiteSettimanali_Partita::calcolaIndovinate() const {
    return countKind(risposte, kRightAnswer);
}

int i_MobilePartiteSettimanali_Partita::calcolaAstenute() const {
    return countKind(risposte, kNoAnswer);
}

// Wrong answers are what remains, whatever their kind: of 10 answers with 6 right and 1 withheld,
// 10 - 6 - 1 = 3.
int i_MobilePartiteSettimanali_Partita::calcolaErrate() const {
    return static_cast<int>(risposte.size()) - calcolaIndovinate() - calcolaAstenute();
}

int i_MobilePartiteSettimanali_Partita::calcolaPunteggio() const {
    constexpr double kBaseMs = 12000;
    int total = 0;
    for (const auto& risposta : risposte) {
        // An answer in 4000 ms leaves 8000. The difference is not held at zero: past 12000 ms it
        // turns negative, and the signs below turn with it.
        const double spare = kBaseMs - risposta->tempo_risposta;
        const int kind = risposta->tipologia_risposta;
        if (kind == kRightAnswer) {
            // A right answer earns all the time left, so 4000 ms gives 8000 points.
            total = wrapToInt(total + spare);
        } else if (kind > 0) {
            // A wrong answer costs half the time left, with a half rounded up: 7001 left gives
            // floor(3500.5 + 0.5) = 3501 points off.
            total = wrapToInt(total - std::floor(spare / 2 + 0.5));
        } else if (kind == kNoAnswer) {
            // Not "/ 10": the two round differently, and the cut makes that a whole point.
            const double tenth = spare / 100 * 10;
            // The fraction is cut from the new total, not from the tenth, and toward zero. With
            // 8005 left the tenth is about 800.5: a total of 1000 becomes 199, while a total of 0
            // becomes -800.
            total = wrapToInt(total - tenth);
        }
    }
    return total;
}

// `FIELD` sends a member under its own spelling, so renaming one in the struct changes the
// protocol. The envelopes below list `code` too, as an inherited member is not added by itself.
QUORVO_RECORD(i_MobilePartiteSettimanali_Partita_Risposte,
              "QuorvoAPI.Entity.Mobile.PartiteSettimanali.i_MobilePartiteSettimanali_Partita_Risposte", FIELD(Id),
              FIELD(DomandaId), FIELD(data_risposta), FIELD(tempo_risposta), FIELD(tipologia_risposta),
              FIELD(risposta_testuale), FIELD(agg_punteggio), FIELD(PacchettoId))

QUORVO_RECORD(i_MobilePartiteSettimanali_Partita,
              "QuorvoAPI.Entity.Mobile.PartiteSettimanali.i_MobilePartiteSettimanali_Partita", FIELD(Id), FIELD(UserId),
              FIELD(data_partita), FIELD(data_invio), FIELD(risposte), FIELD(agg_punteggio_old), FIELD(agg_punteggio),
              FIELD(percentuale_risposte_esatte))

QUORVO_RECORD(i_AggiornaClassificaSettimanale,
              "QuorvoAPI.Entity.Mobile.PartiteSettimanali.i_AggiornaClassificaSettimanale", FIELD(punteggio),
              FIELD(agg_punteggio), FIELD(posizione), FIELD(posizione_in_categoria), FIELD(categoria_attuale),
              FIELD(version), FIELD(myMobileBonusUser), FIELD(punteggio_partita), FIELD(totale_bonus_partite),
              FIELD(totale_bonus_ultima_partita))

QUORVO_RECORD(i_resyncDomande, "QuorvoAPI.Entity.Mobile.PartiteSettimanali.i_resyncDomande",
              FIELD(myDomandePacchettiSettimanali), FIELD(myPartiteSettimanali), FIELD(version))

QUORVO_RECORD(i_MobileGameListaLivelli, "QuorvoAPI.i_MobileGameListaLivelli", FIELD(Id), FIELD(descrizione),
              FIELD(special), FIELD(id_livello), FIELD(valore))

QUORVO_RECORD(r_AggiornaClassificaSettimanale,
              "QuorvoAPI.Entity.Mobile.PartiteSettimanali.r_AggiornaClassificaSettimanale", FIELD(code), FIELD(result))

QUORVO_RECORD(r_resyncDomande, "QuorvoAPI.Entity.Mobile.PartiteSettimanali.r_resyncDomande", FIELD(code), FIELD(result))

QUORVO_RECORD(r_MobileGameListaLivelli, "QuorvoAPI.r_MobileGameListaLivelli", FIELD(code), FIELD(result))

}  // namespace quorvo
