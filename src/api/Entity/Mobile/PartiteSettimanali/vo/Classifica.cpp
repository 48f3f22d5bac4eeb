#include "api/Entity/Mobile/PartiteSettimanali/vo/Classifica.h"

#include "api/Members.h"

namespace quorvo {

QUORVO_RECORD(i_ClassificaMobileSingle, "QuorvoAPI.Entity.Mobile.PartiteSettimanali.i_ClassificaMobileSingle",
              FIELD(IdUser), FIELD(nickname), FIELD(nome), FIELD(cognome), FIELD(punteggio), FIELD(numero_partite),
              FIELD(posizione), FIELD(is_preferito), FIELD(punteggio_ultima_partita), FIELD(posizione_in_categoria),
              FIELD(categoria_attuale), FIELD(risultato_percentuale_superamento_livello), FIELD(media_punteggio),
              FIELD(punteggio_partita), FIELD(totale_bonus_partite), FIELD(totale_bonus_ultima_partita))

QUORVO_RECORD(i_ClassificaMobileSingle_result,
              "QuorvoAPI.Entity.Mobile.PartiteSettimanali.i_ClassificaMobileSingle_result", FIELD(classifica),
              FIELD(posizione_in_classifica), FIELD(punteggio_ultima_partita), FIELD(dal), FIELD(al), FIELD(bonus))

QUORVO_RECORD(i_ListaClassificheSettimanaliMobile,
              "QuorvoAPI.Entity.Mobile.PartiteSettimanali.i_ListaClassificheSettimanaliMobile", FIELD(dal), FIELD(al),
              FIELD(nickname_primo_classificato))

QUORVO_RECORD(r_ClassificaMobileSingle, "QuorvoAPI.Entity.Mobile.PartiteSettimanali.r_ClassificaMobileSingle",
              FIELD(code), FIELD(result))

QUORVO_RECORD(r_ListaClassificheSettimanaliMobile,
              "QuorvoAPI.Entity.Mobile.PartiteSettimanali.r_ListaClassificheSettimanaliMobile", FIELD(code),
              FIELD(result))

}  // namespace quorvo
