#include "api/vo/UserStatistiche.h"

#include "api/Members.h"

namespace quorvo {

QUORVO_RECORD(i_PlayerStatistiche, "QuorvoAPI.i_PlayerStatistiche", FIELD(risposte_esatte), FIELD(risposte_sbagliate),
              FIELD(risposte_astenuti), FIELD(tempo_medio_di_risposta), FIELD(numero_visualizzazioni_totali),
              FIELD(numero_visualizzazioni_persone), FIELD(my_PlayerStatistichePerCategoriaDomanda),
              FIELD(my_PlayerStatistichePartite))

QUORVO_RECORD(i_PlayerStatistichePartite, "QuorvoAPI.i_PlayerStatistichePartite", )

QUORVO_RECORD(i_PlayerStatistichePerCategoriaDomanda, "QuorvoAPI.i_PlayerStatistichePerCategoriaDomanda",
              FIELD(CategoriaDomanda), FIELD(risposte_esatte), FIELD(risposte_sbagliate), FIELD(risposte_astenuti),
              FIELD(tempo_medio_di_risposta))

QUORVO_RECORD(i_StatisticheDadu, "QuorvoAPI.i_StatisticheDadu", FIELD(punteggi_categoria))

QUORVO_RECORD(i_DomandeRisposteUtenti_ReduceByUserGeneric_key,
              "QuorvoAPI.i_DomandeRisposteUtenti_ReduceByUserGeneric_key", FIELD(CategoriaDomandaId))

QUORVO_RECORD(i_DomandeRisposteUtenti_ReducedByUserGeneric_value,
              "QuorvoAPI.i_DomandeRisposteUtenti_ReducedByUserGeneric_value", FIELD(risposte_esatte),
              FIELD(risposte_sbagliate), FIELD(risposte_astenuti), FIELD(tempo_risposta), FIELD(media_tempo_risposte),
              FIELD(totale_risposte), FIELD(totale_partite), FIELD(punteggio), FIELD(percentuale_esatte))

QUORVO_RECORD(i_DomandeRisposteUtenti_ReducedByUserGeneric, "QuorvoAPI.i_DomandeRisposteUtenti_ReducedByUserGeneric",
              FIELD(_id), FIELD(value))

}  // namespace quorvo
