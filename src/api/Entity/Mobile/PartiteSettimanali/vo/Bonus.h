#pragma once

#include "api/SharedType/vo/Errore.h"
#include "api/vo/TestoLingua.h"

namespace quorvo {

/// What earns a bonus, and its points.
struct i_Mobile_Bonus_Condition {
    int level = 0;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    int punti = 0;

    static const amf::Class& wire();
};

/// A bonus that can be won.
struct i_Mobile_Bonus {
    Text Id;
    LocalisedText nome;
    LocalisedText descrizione;
    LocalisedText obiettivo;
    LocalisedText limite;
    Text codice_univoco;  ///< The kind, which chooses the card's icon.
    RefList<i_Mobile_Bonus_Condition> condition;

    static const amf::Class& wire();
};

/// A bonus that the player has won.
struct i_Mobile_Bonus_User {
    Text Id;
    Date creazione;
    Ref<i_Mobile_Bonus> bonus;
    Ref<i_Mobile_Bonus_Condition> condition;

    static const amf::Class& wire();
};

/// The bonus attached to a range of ranking positions.
struct i_BonusPerPosizioneSettimanale {
    Text Id;
    int dal = 0;
    int al = 0;
    int bonus_domande = 0;

    static const amf::Class& wire();
};

struct r_Mobile_Bonus_User : Envelope {
    RefList<i_Mobile_Bonus_User> result;
    int punti_totali = 0;
    RefList<i_Mobile_Bonus> resultTotal;  ///< The whole catalogue.

    static const amf::Class& wire();
};

}  // namespace quorvo
