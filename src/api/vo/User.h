#pragma once

#include "api/SharedType/vo/Errore.h"
#include "api/vo/Geocode.h"

namespace quorvo {

struct i_DomandeRisposteUtenti_ReducedByUserGeneric_value;
struct i_PlayerStatistiche;
struct i_StatisticheDadu;

/// An account's phone.
struct i_MobileInfo {
    Text IMEI;
    Text cellulare;
    Text GCM_Quorvo_Id;

    static const amf::Class& wire();
};

/// A linked account of a social network. Its tokens are never stored.
struct i_social_accounts {
    Text username;
    Text access_token;
    Text access_token_secret;
    int sn_type = 0;
    Text snId;
    Text userPhotoUrl;
    Text firstName;
    Text lastName;
    Text email;
    Text profile_update_time;

    static const amf::Class& wire();
};

/// An account's friends.
struct i_Amici {
    List<Any> Amico;
    Date data_ultimo_amico_aggiunto;

    static const amf::Class& wire();
};

struct i_Amico {
    Text IdUser;
    Date data_amicizia;
    List<Any> ProductId;

    static const amf::Class& wire();
};

/// An account's standing as an agency.
struct i_User_Agenzia {
    int id_brumetta = 0;
    Text codice_utente;
    int tipo_utente = 0;
    int stato_cliente = 0;

    static const amf::Class& wire();
};

/// What an account has put on the web site.
struct i_User_QuorvoWebSite {
    List<Any> User_QuorvoWebSite_GalleryImage;

    static const amf::Class& wire();
};

struct i_User_QuorvoWebSite_GalleryImage {
    Text ImageId;
    Text GalleryId;
    Date data_inserimento;

    static const amf::Class& wire();
};

/// An account. Its password and session id stay out of the database file.
struct i_User {
    Text Id;
    List<Any> UserPrivilegi;
    List<Any> UtenteRuoli;
    Text AvatarId;
    Ref<i_StatisticheDadu> dadu;
    Ref<i_DomandeRisposteUtenti_ReducedByUserGeneric_value> dadu_punteggi_categoria;
    List<Any> LocaliAssociatoId;
    List<Any> AgenziaLocaliAssociatoId;
    Text password;
    Text UserSessionID;
    Text email;
    Text nome;
    Text cognome;
    Text nickname;
    double StatusUtente = kNaN;
    double Sesso = kNaN;
    RefList<i_MobileInfo> mobileInfo;
    Date data_registrazione;
    List<Any> posizione;
    Ref<i_PlayerStatistiche> myPlayerStat;
    Ref<i_yahoo_geocode_brumetta> geoname_address;
    Ref<i_User_Agenzia> myUserAgenzia;
    List<Any> UserPrivilegiMap;
    List<Any> social_accounts;
    Ref<i_User_QuorvoWebSite> User_QuorvoWebSite;
    Ref<i_Amici> Amici;

    static const amf::Class& wire();
};

struct r_User_Single : Envelope {
    Ref<i_User> result;

    /// The account that the reply hands over, with its id and its session's token; none when it lacks either, as a
    /// spoiled reply may.
    Ref<i_User> account() const;

    static const amf::Class& wire();
};

struct r_User : Envelope {
    List<Any> result;

    static const amf::Class& wire();
};

}  // namespace quorvo
