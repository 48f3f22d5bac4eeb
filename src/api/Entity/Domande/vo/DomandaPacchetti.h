#pragma once

#include "api/vo/Domanda.h"

namespace quorvo {

/// One entry of a weekly pack.
struct i_DomandaPacchetti_Domanda {
    Text domandaId;
    Ref<i_Domanda> myDomanda;
    bool is_scaricata = false;

    static const amf::Class& wire();
};

/// The questions of one week.
struct i_DomandaPacchetti {
    Text Id;
    Text nome;
    Date creazione;
    Date data_pubblicazione;
    Date data_pubblicazione_finale;
    RefList<i_DomandaPacchetti_Domanda> myDomandePacchettiDomanda;
    int numero_domande_partita = 0;
    int version = 0;

    /// The questions of the entries that have one.
    std::vector<Ref<i_Domanda>> questions() const;
    static const amf::Class& wire();
};

struct r_DomandaPacchetti : Envelope {
    RefList<i_DomandaPacchetti> result;

    static const amf::Class& wire();
};

}  // namespace quorvo
