/*
 * Declares a team of the live game, the block of figures attached to it and the reply that brings
 * teams. The figures are flat members rather than nested records, so related values are linked
 * only by a shared name stem.
 */
#pragma once

#include "api/SharedType/vo/Errore.h"

namespace quorvo {

/// A team's figures in the live game, most of them beside the best figure and the team that holds it.
struct i_Squadra_Statistiche_Live {
    // The int figures start at 0, so a 0 does not tell a real zero from a value that was never
    // set.
    int posizione_in_classifica_stagionale = 0;
    int posizione_in_classifica_stagionale_max = 0;
    Text posizione_in_classifica_stagionale_nomesquadra;
    int totale_partite_giocate_in_una_stagione = 0;
    int totale_partite_giocate_in_una_stagione_max = 0;
    Text totale_partite_giocate_in_una_stagione_nomesquadra;
    // The double figures start at NaN, which compares unequal even to itself; test them with an
    // isnan check before showing or comparing them.
    double punti_web_stagionali = kNaN;
    double punti_web_stagionali_max = kNaN;
    Text punti_web_stagionali_nomesquadra;
    int posizione_in_classifica_storica = 0;
    int posizione_in_classifica_storica_max = 0;
    Text posizione_in_classifica_storica_nomesquadra;
    double punti_web_storici = kNaN;
    double punti_web_storici_max = kNaN;
    Text punti_web_storici_nomesquadra;
    int miglior_punteggio_ottenuto_in_partita = 0;
    int miglior_punteggio_ottenuto_in_partita_max = 0;
    Text miglior_punteggio_ottenuto_in_partita_nomesquadra;
    double percentuale_risposte_esatte = kNaN;
    double percentuale_risposte_esatte_max = kNaN;
    Text percentuale_risposte_esatte_nomesquadra;
    double velocita_media_risposta = kNaN;
    // The only figure with both a minimum and a maximum beside it.
    double velocita_media_risposta_min = kNaN;
    double velocita_media_risposta_max = kNaN;
    Text velocita_media_risposta_nomesquadra;
    // These four totals and the ten posizionamento counters below have no companion figures of
    // another team.
    int totale_partite_giocate = 0;
    int totale_risposte_esatte = 0;
    int totale_risposte_astenute = 0;
    int totale_risposte_errate = 0;
    int posizionamento_1 = 0;
    int posizionamento_2 = 0;
    int posizionamento_3 = 0;
    int posizionamento_4 = 0;
    int posizionamento_5 = 0;
    int posizionamento_6 = 0;
    int posizionamento_7 = 0;
    int posizionamento_8 = 0;
    int posizionamento_9 = 0;
    int posizionamento_10 = 0;
    // The ids that belong to the _nomesquadra members above, under the same stems.
    Text posizione_in_classifica_stagionale_idsquadra;
    Text totale_partite_giocate_in_una_stagione_idsquadra;
    Text punti_web_stagionali_idsquadra;
    Text posizione_in_classifica_storica_idsquadra;
    Text punti_web_storici_idsquadra;
    Text miglior_punteggio_ottenuto_in_partita_idsquadra;
    Text percentuale_risposte_esatte_idsquadra;
    Text velocita_media_risposta_idsquadra;
    double punteggio_medio_domanda_stagionali = kNaN;
    double punteggio_medio_domanda_stagionali_max = kNaN;
    Text punteggio_medio_domanda_stagionali_nomesquadra;
    Text punteggio_medio_domanda_stagionali_idsquadra;
    double punteggio_medio_domanda_storici = kNaN;
    double punteggio_medio_domanda_storici_max = kNaN;
    Text punteggio_medio_domanda_storici_nomesquadra;
    Text punteggio_medio_domanda_storici_idsquadra;

    static const amf::Class& wire();
};

/// A team of the live game.
struct i_Squadra {
    Text Id;
    // Untyped elements, so a reader must check what each one holds before using it.
    List<Any> giocatori;
    Text ImageId;
    Text nome;
    Text sn;
    // Null until set, so test it before reading a figure.
    Ref<i_Squadra_Statistiche_Live> mySquadraStatisticheLive;
    Blob raw_avatar;
    Text owner;

    static const amf::Class& wire();
};

// The code comes from Envelope; only the list of teams is added.
struct r_Squadra : Envelope {
    RefList<i_Squadra> result;

    static const amf::Class& wire();
};

}  // namespace quorvo
