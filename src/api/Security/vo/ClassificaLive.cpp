/*
 * Lists, for each ranking row and each ranking reply, the members that the codec works from, next
 * to the class name that the record is given for the wire. The rows come inside the result list of
 * their reply. The replies name code as well, although it is inherited from Envelope, because the
 * codec needs it to tell how the call went.
 */
#include "api/Security/vo/ClassificaLive.h"

#include "api/Members.h"

namespace quorvo {

// A member added to the struct has to be added here too, or the codec does not know of it. The
// lists follow the order of declaration in the structs, which makes a left-out member easy to
// spot.
QUORVO_RECORD(i_classifiche_live_per_squadra, "QuorvoAPI.Security.i_classifiche_live_per_squadra", FIELD(Squadra),
              FIELD(gp_sn), FIELD(gp_puntiweb), FIELD(gp_punti), FIELD(totale_partite), FIELD(gp_v_media),
              FIELD(gp_perc_giuste), FIELD(gp_nome), FIELD(gp_oldrecord), FIELD(gp_record), FIELD(raw_avatar),
              FIELD(punteggio_medio_domanda))

QUORVO_RECORD(i_classifiche_live_per_nazione, "QuorvoAPI.Security.i_classifiche_live_per_nazione", FIELD(sn_card),
              FIELD(punti_web), FIELD(punti_pub), FIELD(partite), FIELD(velocita), FIELD(perc_esatte),
              FIELD(nome_squadra), FIELD(record), FIELD(regione), FIELD(regione_str), FIELD(raw_avatar),
              FIELD(punteggio_medio_domanda))

QUORVO_RECORD(i_gestionale_hof_stagionale, "QuorvoAPI.Security.i_gestionale_hof_stagionale", FIELD(Id), FIELD(Squadra),
              FIELD(pos_storica), FIELD(pos), FIELD(sn_card), FIELD(nome_squadra), FIELD(regione), FIELD(punti_web),
              FIELD(punti_pub), FIELD(partite), FIELD(velocita), FIELD(record), FIELD(perc_esatte), FIELD(saggezza),
              FIELD(tot_r_esatte), FIELD(tot_r_errate), FIELD(tot_r_astenute), FIELD(pos1), FIELD(pos2), FIELD(pos3),
              FIELD(pos4), FIELD(pos5), FIELD(pos6), FIELD(pos7), FIELD(pos8), FIELD(pos9), FIELD(pos10), FIELD(pos11),
              FIELD(data_aggiornamento), FIELD(oldposition), FIELD(raw_avatar), FIELD(regione_str),
              FIELD(punteggio_medio_domanda))

QUORVO_RECORD(r_classifiche_live_per_squadra, "QuorvoAPI.Security.r_classifiche_live_per_squadra", FIELD(code),
              FIELD(result))

QUORVO_RECORD(r_classifiche_live_per_nazione, "QuorvoAPI.Security.r_classifiche_live_per_nazione", FIELD(code),
              FIELD(result), FIELD(numero_totale_locali), FIELD(numero_totale_squadre))

QUORVO_RECORD(r_gestionale_hof_stagionale, "QuorvoAPI.Security.r_gestionale_hof_stagionale", FIELD(code), FIELD(result))

}  // namespace quorvo
