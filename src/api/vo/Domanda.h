#pragma once

#include "api/SharedType/vo/Errore.h"
#include "api/vo/TestoLingua.h"

namespace quorvo {

struct i_User;
struct i_yahoo_geocode_brumetta;

/// The player's statistics of one question.
struct i_statistiche {
    int risposte_esatte = 0;
    int risposte_sbagliate = 0;
    int risposte_astenuti = 0;
    int tempo_medio_di_risposta = 0;
    int numero_visualizzazioni_totali = 0;  ///< 0 while the question is new.
    int numero_visualizzazioni_persone = 0;
    int originalita = 0;
    int conformita_risposte = 0;
    int formulazione = 0;
    int difficolta_percepita = 0;

    static const amf::Class& wire();
};

/// The wording of a question.
struct i_DomandaTesto {
    int numero_visualizzazioni = 0;
    LocalisedText traduzioni;

    static const amf::Class& wire();
};

/// One answer option.
struct i_DomandaRisposte {
    double tipologia_risposta = kNaN;  ///< 0 for the right answer.
    int numero_visualizzazioni = 0;
    int numero_selezioni = 0;
    double ordine = kNaN;
    LocalisedText traduzioni;

    static const amf::Class& wire();
};

/// A quiz question.
struct i_Domanda {
    Text Id;
    List<Any> CategoriaDomandaDocument;
    List<Any> CategoriaDomanda;
    Text TipologiaDomanda;
    Text AutoreUtente;
    Ref<i_User> AutoreDocument;
    Text UltimaRevisione_NomeRevisore;
    Date UltimaRevisione_Data;
    Text fonte_domanda;
    Text note_enciclopediche;
    Date validita_inizio;
    Date validita_fine;
    Date creazione_domanda;
    double validita_tipologia = kNaN;
    double StatoDomanda = kNaN;
    List<Any> ContenitoreDomanda;
    double liv_diff = kNaN;  ///< Difficulty, 1 to 4.
    double liv_diff_sys = kNaN;
    double tempo_domanda = kNaN;  ///< Seconds to answer.
    OnDemand<i_statistiche> myStat;
    RefList<i_DomandaTesto> inc_DomandaTesto;
    RefList<i_DomandaRisposte> inc_DomandaRisposte;
    Text Codice;
    Text sn_domanda;
    bool frullatore = false;                 ///< The options are shuffled.
    LocalisedText parola_chiave_esclusione;  ///< Questions that share one stay out of the same game.
    LocalisedText note_a_video;              ///< Shown after the question.
    bool is_traducibile = false;
    Ref<i_yahoo_geocode_brumetta> resiede_in;
    List<Any> rappresentabile_in;
    List<Any> keywords;
    bool draft = false;
    Text RepositoryId;
    Text RepositoryCountryId;
    Any my_i_Domanda_QuorvoMobile;
    Text PacchettoId;  ///< The pack it was last drawn from; set on the device.

    /// How often the player has been shown it.
    int views() const { return myStat ? myStat->numero_visualizzazioni_totali : 0; }
    bool isNew() const { return views() == 0; }
    /// Sets both view counters to 1.
    void markSeen();
    /// The exclusion keywords. A question without any gives none, and so shares none with any other.
    std::vector<Text> getParolaChiaveEsclusioneArray() const;
    static const amf::Class& wire();
};

/// A category of questions.
struct i_CategoriaDomanda {
    Text Id;
    Text padre;
    Text imgId;
    Text titolo;
    Text codice_univoco;
    List<Any> figli;
    int giocatori_connessi_attualmente = 0;
    int IDNUMERICO_DbBrumetta = 0;

    static const amf::Class& wire();
};

struct r_Domanda : Envelope {
    RefList<i_Domanda> result;
    double ElementCount = kNaN;

    static const amf::Class& wire();
};

}  // namespace quorvo
