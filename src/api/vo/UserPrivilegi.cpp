#include "api/vo/UserPrivilegi.h"

#include "api/Members.h"

namespace quorvo {

QUORVO_RECORD(i_UserPrivilegi, "QuorvoAPI.i_UserPrivilegi", FIELD(Id), FIELD(codice_univoco))

QUORVO_RECORD(i_UtenteRuoli, "QuorvoOnLine.i_UtenteRuoli", FIELD(Id), FIELD(traduzioni), FIELD(codice_univoco))

QUORVO_RECORD(i_UserPrivilegiMap_DomandeBrumetta_Base, "QuorvoAPI.i_UserPrivilegiMap_DomandeBrumetta_Base",
              FIELD(create), FIELD(read), FIELD(update), FIELD_AS(delete_, "__delete"))

QUORVO_RECORD(i_UserPrivilegiMap_DomandeBrumetta, "QuorvoAPI.i_UserPrivilegiMap_DomandeBrumetta", FIELD(create),
              FIELD(read), FIELD(update), FIELD_AS(delete_, "__delete"), FIELD(lingua_madre), FIELD(puo_tradurre_in))

QUORVO_RECORD(i_UserPrivilegiMap_DomandeCommunity, "QuorvoAPI.i_UserPrivilegiMap_DomandeCommunity", FIELD(create),
              FIELD(read), FIELD(update), FIELD_AS(delete_, "__delete"), FIELD(lingua_madre), FIELD(puo_tradurre_in))

QUORVO_RECORD(i_UserPrivilegiMap_Testi, "QuorvoAPI.i_UserPrivilegiMap_Testi", FIELD(create), FIELD(read), FIELD(update),
              FIELD_AS(delete_, "__delete"), FIELD(lingua_madre), FIELD(puo_tradurre_in))

QUORVO_RECORD(i_UserPrivilegiMap_DomandeAgenzie, "", FIELD(create), FIELD(read), FIELD(update),
              FIELD_AS(delete_, "__delete"), FIELD(lingua_madre), FIELD(puo_tradurre_in))

QUORVO_RECORD(i_UserPrivilegiMap_DomandeSponsor, "", FIELD(create), FIELD(read), FIELD(update),
              FIELD_AS(delete_, "__delete"), FIELD(lingua_madre), FIELD(puo_tradurre_in))

QUORVO_RECORD(i_UserPrivilegiMap_DomandeLive, "", FIELD(create), FIELD(read), FIELD(update),
              FIELD_AS(delete_, "__delete"), FIELD(lingua_madre), FIELD(puo_tradurre_in))

QUORVO_RECORD(i_UserPrivilegiMap_DomandeMobile, "", FIELD(create), FIELD(read), FIELD(update),
              FIELD_AS(delete_, "__delete"), FIELD(lingua_madre), FIELD(puo_tradurre_in))

QUORVO_RECORD(i_UserPrivilegiMap_DomandeDaduUfficiali, "", FIELD(create), FIELD(read), FIELD(update),
              FIELD_AS(delete_, "__delete"), FIELD(lingua_madre), FIELD(puo_tradurre_in))

QUORVO_RECORD(i_UserPrivilegiMap_DomandeDaduAllenamento, "", FIELD(create), FIELD(read), FIELD(update),
              FIELD_AS(delete_, "__delete"), FIELD(lingua_madre), FIELD(puo_tradurre_in))

QUORVO_RECORD(i_UserPrivilegiMap_MasterConsole, "QuorvoAPI.i_UserPrivilegiMap_MasterConsole", FIELD(create),
              FIELD(read), FIELD(update), FIELD_AS(delete_, "__delete"))

QUORVO_RECORD(i_UserPrivilegiMap_PortaleQuorvoIt, "QuorvoAPI.i_UserPrivilegiMap_PortaleQuorvoIt", FIELD(create),
              FIELD(read), FIELD(update), FIELD_AS(delete_, "__delete"), FIELD(news), FIELD(dicono_di_noi),
              FIELD(fotogallery), FIELD(videogallery), FIELD(fotogallery_community), FIELD(videogallery_community),
              FIELD(approvazione_locali))

QUORVO_RECORD(i_UserPrivilegiMap_Privilegi, "QuorvoAPI.i_UserPrivilegiMap_Privilegi", FIELD(special))

QUORVO_RECORD(i_UserPrivilegiMap, "QuorvoAPI.i_UserPrivilegiMap", FIELD(Lingua), FIELD(DomandeBrumetta),
              FIELD(DomandeCommunity), FIELD(DomandeAgenzie), FIELD(DomandeSponsor), FIELD(DomandeLive),
              FIELD(DomandeMobile), FIELD(DomandeDaduUfficiali), FIELD(DomandeDaduAllenamento), FIELD(MasterConsole),
              FIELD(Testi), FIELD(Portale), FIELD(Privilegi))

}  // namespace quorvo
