/*
 * Describes a pub's evening for the wire as a small tree: the evening refers to its staff and its
 * games, and a game lists its players by UserID.
 */
#include "api/vo/Serata.h"

#include "api/Members.h"

namespace quorvo {

// One record type serves both the tecnico and the presentatore of an evening.
QUORVO_RECORD(i_brumetta_rubrica, "QuorvoAPI.i_brumetta_rubrica", FIELD(nome), FIELD(cognome), FIELD(path_foto),
              FIELD(id_rubrica))

QUORVO_RECORD(i_brumetta_locali_infoperserata_partite_giocatori,
              "QuorvoAPI.i_brumetta_locali_infoperserata_partite_giocatori", FIELD(UserID))

QUORVO_RECORD(i_brumetta_locali_infoperserata_partite, "QuorvoAPI.i_brumetta_locali_infoperserata_partite", FIELD(data),
              FIELD(giocatori))

QUORVO_RECORD(i_brumetta_locali_infoperserata, "QuorvoAPI.i_brumetta_locali_infoperserata", FIELD(tecnico),
              FIELD(presentatore), FIELD(gioco), FIELD(giorno_di_lavoro), FIELD(myPartite), FIELD(SerataId),
              FIELD(note), FIELD(data))

}  // namespace quorvo
