#pragma once

#include "api/Entity/Domande/vo/DomandaPacchetti.h"
#include "api/Entity/Mobile/PartiteSettimanali/vo/Bonus.h"

namespace quorvo {

inline constexpr int kRightAnswer = 0;
inline constexpr int kNoAnswer = -1;

/// One answer given in a game.
struct i_MobilePartiteSettimanali_Partita_Risposte {
    Text Id;
    Text DomandaId;
    Date data_risposta;
    int tempo_risposta = 0;      ///< In milliseconds.
    int tipologia_risposta = 0;  ///< `kRightAnswer`, `kNoAnswer`, or the kind of a wrong option.
    Text risposta_testuale;
    int agg_punteggio = 0;
    Text PacchettoId;

    static const amf::Class& wire();
};

/// One game.
struct i_MobilePartiteSettimanali_Partita {
    Text Id;
    Text UserId;
    Date data_partita;  ///< When it started.
    Date data_invio;
    RefList<i_MobilePartiteSettimanali_Partita_Risposte> risposte;
    int agg_punteggio_old = 0;
    int agg_punteggio = 0;
    int percentuale_risposte_esatte = 0;  ///< As set on the dial; -1 for an abandoned game.

    int calcolaIndovinate() const;
    int calcolaAstenute() const;
    int calcolaErrate() const;
    /// The score as the device reckons it, from the time that each answer left of twelve seconds.
    int calcolaPunteggio() const;
    static const amf::Class& wire();
};

/// What the service makes of a published game.
struct i_AggiornaClassificaSettimanale {
    int punteggio = 0;      ///< This game's points.
    int agg_punteggio = 0;  ///< The week's ranking points, bonuses included.
    int posizione = 0;
    int posizione_in_categoria = 0;
    int categoria_attuale = 0;
    int version = 0;
    RefList<i_Mobile_Bonus_User> myMobileBonusUser;
    int punteggio_partita = 0;
    int totale_bonus_partite = 0;
    int totale_bonus_ultima_partita = 0;

    static const amf::Class& wire();
};

/// The packs and games that the device lacks.
struct i_resyncDomande {
    RefList<i_DomandaPacchetti> myDomandePacchettiSettimanali;
    RefList<i_MobilePartiteSettimanali_Partita> myPartiteSettimanali;
    int version = 0;

    static const amf::Class& wire();
};

/// A game level.
struct i_MobileGameListaLivelli {
    Text Id;
    Text descrizione;
    bool special = false;
    int id_livello = 0;
    int valore = 0;

    static const amf::Class& wire();
};

struct r_AggiornaClassificaSettimanale : Envelope {
    Ref<i_AggiornaClassificaSettimanale> result;

    static const amf::Class& wire();
};

struct r_resyncDomande : Envelope {
    Ref<i_resyncDomande> result;

    static const amf::Class& wire();
};

struct r_MobileGameListaLivelli : Envelope {
    List<Any> result;

    static const amf::Class& wire();
};

}  // namespace quorvo
