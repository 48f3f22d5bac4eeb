/*
 * Describes a team, its live-game figures and the reply that lists teams, for the wire. The reply
 * holds teams, and a team reaches its figures through the Ref mySquadraStatisticheLive, which may
 * be null. The three lists name the members that the structs declare, in the same order, so a new
 * member needs an entry here as well as a declaration.
 */
#include "api/vo/Squadra.h"

#include "api/Members.h"

namespace quorvo {

// Ten figures come as a family: the team's own value, a _max, and the _nomesquadra and _idsquadra
// of another team. For example, punti_web_stagionali goes with punti_web_stagionali_max,
// punti_web_stagionali_nomesquadra and punti_web_stagionali_idsquadra. The members of a family are
// not all adjacent, since eight of the ids stand together after posizionamento_10, and only
// velocita_media_risposta also has a _min. When adding or removing a figure, look for its whole
// family in both places.
QUORVO_RECORD(i_Squadra_Statistiche_Live, "QuorvoAPI.i_Squadra_Statistiche_Live",
              FIELD(posizione_in_classifica_stagionale), FIELD(posizione_in_classifica_stagionale_max),
              FIELD(posizione_in_classifica_stagionale_nomesquadra), FIELD(totale_partite_giocate_in_una_stagione),
              FIELD(totale_partite_giocate_in_una_stagione_max),
              FIELD(totale_partite_giocate_in_una_stagione_nomesquadra), FIELD(punti_web_stagionali),
              FIELD(punti_web_stagionali_max), FIELD(punti_web_stagionali_nomesquadra),
              FIELD(posizione_in_classifica_storica), FIELD(posizione_in_classifica_storica_max),
              FIELD(posizione_in_classifica_storica_nomesquadra), FIELD(punti_web_storici),
              FIELD(punti_web_storici_max), FIELD(punti_web_storici_nomesquadra),
              FIELD(miglior_punteggio_ottenuto_in_partita), FIELD(miglior_punteggio_ottenuto_in_partita_max),
              FIELD(miglior_punteggio_ottenuto_in_partita_nomesquadra), FIELD(percentuale_risposte_esatte),
              FIELD(percentuale_risposte_esatte_max), FIELD(percentuale_risposte_esatte_nomesquadra),
              FIELD(velocita_media_risposta), FIELD(velocita_media_risposta_min), FIELD(velocita_media_risposta_max),
              FIELD(velocita_media_risposta_nomesquadra), FIELD(totale_partite_giocate), FIELD(totale_risposte_esatte),
              FIELD(totale_risposte_astenute), FIELD(totale_risposte_errate), FIELD(posizionamento_1),
              FIELD(posizionamento_2), FIELD(posizionamento_3), FIELD(posizionamento_4), FIELD(posizionamento_5),
              FIELD(posizionamento_6), FIELD(posizionamento_7), FIELD(posizionamento_8), FIELD(posizionamento_9),
              FIELD(posizionamento_10), FIELD(posizione_in_classifica_stagionale_idsquadra),
              FIELD(totale_partite_giocate_in_una_stagione_idsquadra), FIELD(punti_web_stagionali_idsquadra),
              FIELD(posizione_in_classifica_storica_idsquadra), FIELD(punti_web_storici_idsquadra),
              FIELD(miglior_punteggio_ottenuto_in_partita_idsquadra), FIELD(percentuale_risposte_esatte_idsquadra),
              FIELD(velocita_media_risposta_idsquadra), FIELD(punteggio_medio_domanda_stagionali),
              FIELD(punteggio_medio_domanda_stagionali_max), FIELD(punteggio_medio_domanda_stagionali_nomesquadra),
              FIELD(punteggio_medio_domanda_stagionali_idsquadra), FIELD(punteggio_medio_domanda_storici),
              FIELD(punteggio_medio_domanda_storici_max), FIELD(punteggio_medio_domanda_storici_nomesquadra),
              FIELD(punteggio_medio_domanda_storici_idsquadra))

QUORVO_RECORD(i_Squadra, "QuorvoAPI.i_Squadra", FIELD(Id), FIELD(giocatori), FIELD(ImageId), FIELD(nome), FIELD(sn),
              FIELD(mySquadraStatisticheLive), FIELD(raw_avatar), FIELD(owner))

QUORVO_RECORD(r_Squadra, "QuorvoAPI.r_Squadra", FIELD(code), FIELD(result))

}  // namespace quorvo
