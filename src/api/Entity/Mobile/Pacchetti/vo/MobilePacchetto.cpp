#include "api/Entity/Mobile/Pacchetti/vo/MobilePacchetto.h"

#include <algorithm>

#include "api/Members.h"

namespace quorvo {

int i_MobilePacchetto::calcolaDomandeInedite() const {
    return static_cast<int>(
        std::count_if(domande.begin(), domande.end(), [](const auto& domanda) { return domanda->isNew(); }));
}

// The service sends the questions under two names. They are one list, which the file holds once: the writer refers
// back to whatever it has already written.
QUORVO_RECORD(i_MobilePacchetto, "QuorvoAPI.Entity.Mobile.Pacchetti.i_MobilePacchetto", FIELD(Id), FIELD(nome),
              FIELD(descrizione_preAcquisto), FIELD(descrizione_postAcquisto), FIELD(ImageId), FIELD(Image),
              FIELD(ImageAdv1Id), FIELD(ImageAdv1), FIELD(ImageAdv2Id), FIELD(ImageAdv2), FIELD(ImageAdv3Id),
              FIELD(ImageAdv3), FIELD(data_pubblicazione), FIELD(data_pubblicazione_finale), FIELD(prezzo),
              FIELD(codice_prodotto_market), FIELD(numero_domande), FIELD(is_acquistato), FIELD(is_published),
              FIELD(is_sponsor), FIELD(domande), FIELD_AS(domande, "__Domande"))

QUORVO_RECORD(r_MobilePacchetto, "QuorvoAPI.Entity.Mobile.Pacchetti.r_MobilePacchetto", FIELD(code), FIELD(result))

}  // namespace quorvo
