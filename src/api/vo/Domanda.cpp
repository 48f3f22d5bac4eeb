/*
 * Implements two helpers of i_Domanda and lists, for the question records, the members that the
 * codec works from. The helpers use members that the list names too: the keywords in
 * parola_chiave_esclusione and the counters in myStat.
 */
#include "api/vo/Domanda.h"

#include "api/Members.h"
#include "api/vo/User.h"

namespace quorvo {

// Copies each keyword's testo into a new vector, in order and with duplicates kept; without
// keywords the vector is empty. Each entry is dereferenced, so none may be null.
std::vector<Text> i_Domanda::getParolaChiaveEsclusioneArray() const {
    std::vector<Text> keywords;
    for (const auto& keyword : parola_chiave_esclusione) keywords.push_back(keyword->testo);
    return keywords;
}

// Sets both view counters to 1 and does not add to them: a count of 5 becomes 1, and a second call
// changes nothing. The other statistics keep their values. myStat has to be there before the call.
void i_Domanda::markSeen() {
    myStat->numero_visualizzazioni_totali = 1;
    myStat->numero_visualizzazioni_persone = 1;
}

// The view counters are listed here and myStat is listed in i_Domanda, so what markSeen() sets
// goes along when the question is encoded.
QUORVO_RECORD(i_statistiche, "QuorvoOnLine.i_statistiche", FIELD(risposte_esatte), FIELD(risposte_sbagliate),
              FIELD(risposte_astenuti), FIELD(tempo_medio_di_risposta), FIELD(numero_visualizzazioni_totali),
              FIELD(numero_visualizzazioni_persone), FIELD(originalita), FIELD(conformita_risposte),
              FIELD(formulazione), FIELD(difficolta_percepita))

QUORVO_RECORD(i_DomandaTesto, "QuorvoOnLine.i_DomandaTesto", FIELD(numero_visualizzazioni), FIELD(traduzioni))

QUORVO_RECORD(i_DomandaRisposte, "QuorvoOnLine.i_DomandaRisposte", FIELD(tipologia_risposta),
              FIELD(numero_visualizzazioni), FIELD(numero_selezioni), FIELD(ordine), FIELD(traduzioni))

QUORVO_RECORD(i_Domanda, "QuorvoOnLine.i_Domanda", FIELD(Id), FIELD(CategoriaDomandaDocument), FIELD(CategoriaDomanda),
              FIELD(TipologiaDomanda), FIELD(AutoreUtente), FIELD(AutoreDocument), FIELD(UltimaRevisione_NomeRevisore),
              FIELD(UltimaRevisione_Data), FIELD(fonte_domanda), FIELD(note_enciclopediche), FIELD(validita_inizio),
              FIELD(validita_fine), FIELD(creazione_domanda), FIELD(validita_tipologia), FIELD(StatoDomanda),
              FIELD(ContenitoreDomanda), FIELD(liv_diff), FIELD(liv_diff_sys), FIELD(tempo_domanda), FIELD(myStat),
              FIELD(inc_DomandaTesto), FIELD(inc_DomandaRisposte), FIELD(Codice), FIELD(sn_domanda), FIELD(frullatore),
              FIELD(parola_chiave_esclusione), FIELD(note_a_video), FIELD(is_traducibile), FIELD(resiede_in),
              FIELD(rappresentabile_in), FIELD(keywords), FIELD(draft), FIELD(RepositoryId), FIELD(RepositoryCountryId),
              FIELD(my_i_Domanda_QuorvoMobile), FIELD(PacchettoId))

QUORVO_RECORD(i_CategoriaDomanda, "QuorvoOnLine.i_CategoriaDomanda", FIELD(Id), FIELD(padre), FIELD(imgId),
              FIELD(titolo), FIELD(codice_univoco), FIELD(figli), FIELD(giocatori_connessi_attualmente),
              FIELD(IDNUMERICO_DbBrumetta))

QUORVO_RECORD(r_Domanda, "QuorvoOnLine.r_Domanda", FIELD(code), FIELD(result), FIELD(ElementCount))

}  // namespace quorvo
