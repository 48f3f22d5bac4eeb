/*
 * Holds the weekly ranking as plain records: a player's row, the rows of a week with its bounds,
 * the list of ranked weeks, and the two reply envelopes that carry them. Each record's `wire()`
 * gives the codec its remote type name and its members. Texts, dates and refs start absent, so an
 * unset one can be told from an empty one.
 */
#pragma once

#include "api/Entity/Mobile/PartiteSettimanali/vo/Bonus.h"

namespace quorvo {

/// One player's row in a weekly ranking.
struct i_ClassificaMobileSingle {
    Text IdUser;
    Text nickname;
    Text nome;
    Text cognome;
    int punteggio = 0;
    int numero_partite = 0;
    int posizione = 0;
    bool is_preferito = false;
    int punteggio_ultima_partita = 0;
    // NaN tells a real that was never set from a true zero. It is unequal even to itself, so test
    // it with `std::isnan`, not `==`.
    double posizione_in_categoria = kNaN;
    double categoria_attuale = kNaN;
    double risultato_percentuale_superamento_livello = kNaN;
    double media_punteggio = kNaN;
    int punteggio_partita = 0;
    int totale_bonus_partite = 0;
    int totale_bonus_ultima_partita = 0;

    static const amf::Class& wire();
};

/// Rows of a week's ranking, with the week's bounds.
struct i_ClassificaMobileSingle_result {
    RefList<i_ClassificaMobileSingle> classifica;
    int posizione_in_classifica = 0;
    int punteggio_ultima_partita = 0;
    Date dal;
    Date al;
    Ref<i_BonusPerPosizioneSettimanale> bonus;

    static const amf::Class& wire();
};

/// A week that has a ranking.
struct i_ListaClassificheSettimanaliMobile {
    Date dal;
    Date al;
    Text nickname_primo_classificato;

    static const amf::Class& wire();
};

struct r_ClassificaMobileSingle : Envelope {
    Ref<i_ClassificaMobileSingle_result> result;

    static const amf::Class& wire();
};

struct r_ListaClassificheSettimanaliMobile : Envelope {
    RefList<i_ListaClassificheSettimanaliMobile> result;

    static const amf::Class& wire();
};

}  // namespace quorvo
