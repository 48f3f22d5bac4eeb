#pragma once

#include "api/SharedType/vo/Errore.h"
#include "api/vo/Geocode.h"
#include "api/vo/Serata.h"

namespace quorvo {

/// Values of a pub's `stato_serate`; any other means that the evenings have yet to begin.
inline constexpr int kSeratePlaying = 1;
inline constexpr int kSeratePaused = 2;

/// One player's marks for a pub; 0 is no mark.
struct i_gestionale_locali_statistiche {
    Text UserId;
    int cucina = 0;
    int impiantovideo = 0;
    int servizio = 0;
    int audio = 0;
    int prezzi = 0;
    int presentatore = 0;
    int tecnico = 0;
    Date data_creazione;

    static const amf::Class& wire();
};

/// A photo of a pub.
struct i_brumetta_locali_gallery {
    Text Id;
    Date data;
    Text titolo;
    Text descrizione;
    Blob raw;
    int raw_w = 0;
    int raw_h = 0;

    static const amf::Class& wire();
};

struct SocialInfoFacebookPage {
    Text pageId;
    Text pageUrl;

    static const amf::Class& wire();
};

struct SocialInfoFacebook {
    Ref<SocialInfoFacebookPage> page;

    static const amf::Class& wire();
};

/// A pub's pages on the social networks.
struct SocialInfo {
    Ref<SocialInfoFacebook> facebook;

    static const amf::Class& wire();
};

/// A pub where the live game is played.
struct i_gestionale_locali {
    Text Id;
    Text logoImgId;
    Text logoOspitaImgId;
    Text AssociatoAdAgenzia;
    Text AssociatoAdUser;
    int id_db_brumetta = 0;
    Text codice_utente;
    Text id_locale;
    int tipo_locale = 0;
    double stato_locale = kNaN;
    int stato_serate = 0;
    int principale = 0;
    Text nome_locale;
    Text indirizzo;
    Text cap;
    Text citta;
    Text provincia;
    int regione = 0;
    Text nazione;            ///< An ISO code, in either case.
    List<double> posizione;  ///< Latitude, then longitude.
    Text telefono;
    Text fax;
    Text sito;
    Text email;
    int tavoli = 0;
    Date data_creazione;
    Text note_private;
    Text note_pubbliche;  ///< HTML.
    Text path_logo;
    Text path_foto1;
    Text path_foto2;
    Text path_foto3;
    Text path_foto4;
    Ref<i_brumetta_locali_infoperserata> Lu;
    Ref<i_brumetta_locali_infoperserata> Ma;
    Ref<i_brumetta_locali_infoperserata> Me;
    Ref<i_brumetta_locali_infoperserata> Gi;
    Ref<i_brumetta_locali_infoperserata> Ve;
    Ref<i_brumetta_locali_infoperserata> Sa;
    Ref<i_brumetta_locali_infoperserata> Do;
    RefList<i_brumetta_locali_gallery> galleryImg;  ///< Only in the reply about this one pub.
    Ref<i_yahoo_geocode_brumetta> geoname_address;
    double approvato_per_user = kNaN;
    RefList<i_gestionale_locali_statistiche> myGestionale_locali_statistiche;
    Any telefono_cellulare;
    List<Any> calendario_serate;
    Date data_inizio_attivita;
    Date data_fine_attivita;
    Ref<SocialInfo> mySocialInfo;

    static const amf::Class& wire();
};

struct r_gestionale_locali : Envelope {
    RefList<i_gestionale_locali> result;

    static const amf::Class& wire();
};

struct r_brumetta_locali_gallery : Envelope {
    List<Any> result;

    static const amf::Class& wire();
};

struct r_gestionale_quorvo_partite : Envelope {
    List<Any> result;

    static const amf::Class& wire();
};

}  // namespace quorvo
