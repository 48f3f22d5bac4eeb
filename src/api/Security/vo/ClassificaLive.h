/*
 * Holds the rows and the reply envelopes of three rankings. Each r_ type derives from Envelope and
 * carries a list of the i_ type of the same name, and wire() gives the codec the members of each.
 * Doubles start as NaN and ints as zero, so a double that was never filled can be told from a real
 * zero, but an int cannot.
 */
#pragma once

#include "api/vo/Squadra.h"

namespace quorvo {

/// A team's row in the ranking of a pub or a region.
struct i_classifiche_live_per_squadra {
    Ref<i_Squadra> Squadra;
    Text gp_sn;
    // NaN is not equal to itself, so test these doubles with std::isnan and not with ==; a sum
    // that takes in an unfilled one is NaN too.
    double gp_puntiweb = kNaN;
    double gp_punti = kNaN;
    double totale_partite = kNaN;
    double gp_v_media = kNaN;
    double gp_perc_giuste = kNaN;
    Text gp_nome;
    double gp_oldrecord = kNaN;
    double gp_record = kNaN;
    Blob raw_avatar;
    int punteggio_medio_domanda = 0;

    static const amf::Class& wire();
};

/// A region's leading team.
struct i_classifiche_live_per_nazione {
    Text sn_card;
    double punti_web = kNaN;
    double punti_pub = kNaN;
    double partite = kNaN;
    double velocita = kNaN;
    double perc_esatte = kNaN;
    Text nome_squadra;
    double record = kNaN;
    Text regione;  ///< The region's number, in decimal.
    Text regione_str;
    Blob raw_avatar;
    int punteggio_medio_domanda = 0;

    static const amf::Class& wire();
};

/// A team in the season's hall of fame.
struct i_gestionale_hof_stagionale {
    Text Id;
    Ref<i_Squadra> Squadra;
    int pos_storica = 0;
    int pos = 0;
    Text sn_card;
    Text nome_squadra;
    Text regione;
    // The points, the matches and the record are ints here but doubles in
    // i_classifiche_live_per_nazione.
    int punti_web = 0;
    int punti_pub = 0;
    int partite = 0;
    double velocita = kNaN;
    int record = 0;
    double perc_esatte = kNaN;
    double saggezza = kNaN;
    int tot_r_esatte = 0;
    int tot_r_errate = 0;
    int tot_r_astenute = 0;
    int pos1 = 0;
    int pos2 = 0;
    int pos3 = 0;
    int pos4 = 0;
    int pos5 = 0;
    int pos6 = 0;
    int pos7 = 0;
    int pos8 = 0;
    int pos9 = 0;
    int pos10 = 0;
    int pos11 = 0;
    Date data_aggiornamento;
    Text oldposition;
    Blob raw_avatar;
    Text regione_str;
    int punteggio_medio_domanda = 0;

    static const amf::Class& wire();
};

// Read result only after answered() has returned true: it rules out a failed call first.
struct r_classifiche_live_per_squadra : Envelope {
    RefList<i_classifiche_live_per_squadra> result;

    static const amf::Class& wire();
};

struct r_classifiche_live_per_nazione : Envelope {
    RefList<i_classifiche_live_per_nazione> result;
    int numero_totale_locali = 0;
    int numero_totale_squadre = 0;

    static const amf::Class& wire();
};

struct r_gestionale_hof_stagionale : Envelope {
    RefList<i_gestionale_hof_stagionale> result;

    static const amf::Class& wire();
};

}  // namespace quorvo
