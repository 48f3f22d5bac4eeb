#pragma once

#include "api/Fields.h"

namespace quorvo {

/// A right of an account. The app carries the records of this file and reads none of them.
struct i_UserPrivilegi {
    Text Id;
    Text codice_univoco;

    static const amf::Class& wire();
};

struct i_UtenteRuoli {
    Text Id;
    List<Any> traduzioni;
    Text codice_univoco;

    static const amf::Class& wire();
};

/// What may be done in one area.
struct i_UserPrivilegiMap_DomandeBrumetta_Base {
    bool create = false;
    bool read = false;
    bool update = false;
    bool delete_ = false;

    static const amf::Class& wire();
};

/// The rights of an area whose content has a language.
struct TranslatorRights : i_UserPrivilegiMap_DomandeBrumetta_Base {
    Text lingua_madre;
    List<Any> puo_tradurre_in;
};

struct i_UserPrivilegiMap_DomandeBrumetta : TranslatorRights {
    static const amf::Class& wire();
};

struct i_UserPrivilegiMap_DomandeCommunity : TranslatorRights {
    static const amf::Class& wire();
};

struct i_UserPrivilegiMap_Testi : TranslatorRights {
    static const amf::Class& wire();
};

struct i_UserPrivilegiMap_DomandeAgenzie : TranslatorRights {
    static const amf::Class& wire();
};

struct i_UserPrivilegiMap_DomandeSponsor : TranslatorRights {
    static const amf::Class& wire();
};

struct i_UserPrivilegiMap_DomandeLive : TranslatorRights {
    static const amf::Class& wire();
};

struct i_UserPrivilegiMap_DomandeMobile : TranslatorRights {
    static const amf::Class& wire();
};

struct i_UserPrivilegiMap_DomandeDaduUfficiali : TranslatorRights {
    static const amf::Class& wire();
};

struct i_UserPrivilegiMap_DomandeDaduAllenamento : TranslatorRights {
    static const amf::Class& wire();
};

struct i_UserPrivilegiMap_MasterConsole : i_UserPrivilegiMap_DomandeBrumetta_Base {
    static const amf::Class& wire();
};

struct i_UserPrivilegiMap_PortaleQuorvoIt : i_UserPrivilegiMap_DomandeBrumetta_Base {
    bool news = false;
    bool dicono_di_noi = false;
    bool fotogallery = false;
    bool videogallery = false;
    bool fotogallery_community = false;
    bool videogallery_community = false;
    bool approvazione_locali = false;

    static const amf::Class& wire();
};

struct i_UserPrivilegiMap_Privilegi {
    bool special = false;

    static const amf::Class& wire();
};

/// The rights by area. Six areas have no remote type name, so whatever arrives for them is kept as it is.
struct i_UserPrivilegiMap {
    Text Lingua;
    Ref<i_UserPrivilegiMap_DomandeBrumetta> DomandeBrumetta;
    Ref<i_UserPrivilegiMap_DomandeCommunity> DomandeCommunity;
    Any DomandeAgenzie;
    Any DomandeSponsor;
    Any DomandeLive;
    Any DomandeMobile;
    Any DomandeDaduUfficiali;
    Any DomandeDaduAllenamento;
    Ref<i_UserPrivilegiMap_MasterConsole> MasterConsole;
    Ref<i_UserPrivilegiMap_Testi> Testi;
    Ref<i_UserPrivilegiMap_PortaleQuorvoIt> Portale;
    Ref<i_UserPrivilegiMap_Privilegi> Privilegi;

    static const amf::Class& wire();
};

}  // namespace quorvo
