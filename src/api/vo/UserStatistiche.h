#pragma once

#include "api/Fields.h"

namespace quorvo {

/// An account's statistics. The app carries the records of this file and reads none of them.
struct i_PlayerStatistiche {
    int risposte_esatte = 0;
    int risposte_sbagliate = 0;
    int risposte_astenuti = 0;
    int tempo_medio_di_risposta = 0;
    int numero_visualizzazioni_totali = 0;
    int numero_visualizzazioni_persone = 0;
    List<Any> my_PlayerStatistichePerCategoriaDomanda;
    List<Any> my_PlayerStatistichePartite;

    static const amf::Class& wire();
};

struct i_PlayerStatistichePartite {
    static const amf::Class& wire();
};

struct i_PlayerStatistichePerCategoriaDomanda {
    Text CategoriaDomanda;
    int risposte_esatte = 0;
    int risposte_sbagliate = 0;
    int risposte_astenuti = 0;
    int tempo_medio_di_risposta = 0;

    static const amf::Class& wire();
};

struct i_StatisticheDadu {
    List<Any> punteggi_categoria;

    static const amf::Class& wire();
};

struct i_DomandeRisposteUtenti_ReduceByUserGeneric_key {
    Text CategoriaDomandaId;

    static const amf::Class& wire();
};

struct i_DomandeRisposteUtenti_ReducedByUserGeneric_value {
    double risposte_esatte = kNaN;
    double risposte_sbagliate = kNaN;
    double risposte_astenuti = kNaN;
    double tempo_risposta = kNaN;
    double media_tempo_risposte = kNaN;
    double totale_risposte = kNaN;
    double totale_partite = kNaN;
    double punteggio = kNaN;
    double percentuale_esatte = kNaN;

    static const amf::Class& wire();
};

struct i_DomandeRisposteUtenti_ReducedByUserGeneric {
    Ref<i_DomandeRisposteUtenti_ReduceByUserGeneric_key> _id;
    Ref<i_DomandeRisposteUtenti_ReducedByUserGeneric_value> value;

    static const amf::Class& wire();
};

}  // namespace quorvo
