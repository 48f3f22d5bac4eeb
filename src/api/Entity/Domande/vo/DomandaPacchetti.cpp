#include "api/Entity/Domande/vo/DomandaPacchetti.h"

#include "api/Members.h"

namespace quorvo {

std::vector<Ref<i_Domanda>> i_DomandaPacchetti::questions() const {
    std::vector<Ref<i_Domanda>> found;
    for (const auto& entry : myDomandePacchettiDomanda) {
        if (entry->myDomanda) found.push_back(entry->myDomanda);
    }
    return found;
}

QUORVO_RECORD(i_DomandaPacchetti_Domanda, "QuorvoOnLine.Entity.Domande.i_DomandaPacchetti_Domanda", FIELD(domandaId),
              FIELD(myDomanda), FIELD(is_scaricata))

QUORVO_RECORD(i_DomandaPacchetti, "QuorvoOnLine.Entity.Domande.i_DomandaPacchetti", FIELD(Id), FIELD(nome),
              FIELD(creazione), FIELD(data_pubblicazione), FIELD(data_pubblicazione_finale),
              FIELD(myDomandePacchettiDomanda), FIELD(numero_domande_partita), FIELD(version))

QUORVO_RECORD(r_DomandaPacchetti, "QuorvoOnLine.Entity.Domande.r_DomandaPacchetti", FIELD(code), FIELD(result))

}  // namespace quorvo
