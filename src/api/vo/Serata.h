#pragma once

#include "api/Fields.h"

namespace quorvo {

/// Somebody who works at an evening.
struct i_brumetta_rubrica {
    Text nome;
    Text cognome;
    Text path_foto;
    int id_rubrica = 0;

    static const amf::Class& wire();
};

struct i_brumetta_locali_infoperserata_partite_giocatori {
    Text UserID;

    static const amf::Class& wire();
};

/// A game of an evening.
struct i_brumetta_locali_infoperserata_partite {
    Date data;
    RefList<i_brumetta_locali_infoperserata_partite_giocatori> giocatori;

    static const amf::Class& wire();
};

/// A pub's evening on one weekday.
struct i_brumetta_locali_infoperserata {
    Ref<i_brumetta_rubrica> tecnico;
    Ref<i_brumetta_rubrica> presentatore;
    Text gioco;
    bool giorno_di_lavoro = false;  ///< The pub plays on this day.
    RefList<i_brumetta_locali_infoperserata_partite> myPartite;
    Text SerataId;
    Text note;
    Date data;

    static const amf::Class& wire();
};

}  // namespace quorvo
