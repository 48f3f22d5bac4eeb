/*
 * Describes an account's rights for the wire, area by area, with i_UserPrivilegiMap gathering the
 * areas. Two macros hold the lists that many areas share, matching the two base structs from which
 * those areas inherit their members. The macros are expanded where they are used, so both must
 * stay defined until the last area's record; they are undefined at the end to keep such general
 * names local.
 */
#include "api/vo/UserPrivilegi.h"

#include "api/Members.h"

namespace quorvo {

// What may be done in an area, in the service's order.
#define RIGHTS FIELD(create), FIELD(read), FIELD(update), FIELD_AS(delete_, "__delete")
// The same, in an area whose content has a language.
#define TRANSLATOR_RIGHTS RIGHTS, FIELD(lingua_madre), FIELD(puo_tradurre_in)

// Each area type below needs its own record even when its members equal another's, because the
// remote type name differs. Its own wire() hides the one inherited from the base struct, so the
// area is described under its own name. delete is a C++ keyword, hence the member delete_ bound to
// "__delete". The portal's record puts seven flags of its own after the four common rights.
QUORVO_RECORD(i_UserPrivilegi, "QuorvoAPI.i_UserPrivilegi", FIELD(Id), FIELD(codice_univoco))

QUORVO_RECORD(i_UtenteRuoli, "QuorvoOnLine.i_UtenteRuoli", FIELD(Id), FIELD(traduzioni), FIELD(codice_univoco))

QUORVO_RECORD(i_UserPrivilegiMap_DomandeBrumetta_Base, "QuorvoAPI.i_UserPrivilegiMap_DomandeBrumetta_Base", RIGHTS)

QUORVO_RECORD(i_UserPrivilegiMap_DomandeBrumetta, "QuorvoAPI.i_UserPrivilegiMap_DomandeBrumetta", TRANSLATOR_RIGHTS)

QUORVO_RECORD(i_UserPrivilegiMap_DomandeCommunity, "QuorvoAPI.i_UserPrivilegiMap_DomandeCommunity", TRANSLATOR_RIGHTS)

QUORVO_RECORD(i_UserPrivilegiMap_Testi, "QuorvoAPI.i_UserPrivilegiMap_Testi", TRANSLATOR_RIGHTS)

QUORVO_RECORD(i_UserPrivilegiMap_DomandeAgenzie, "", TRANSLATOR_RIGHTS)

QUORVO_RECORD(i_UserPrivilegiMap_DomandeSponsor, "", TRANSLATOR_RIGHTS)

QUORVO_RECORD(i_UserPrivilegiMap_DomandeLive, "", TRANSLATOR_RIGHTS)

QUORVO_RECORD(i_UserPrivilegiMap_DomandeMobile, "", TRANSLATOR_RIGHTS)

QUORVO_RECORD(i_UserPrivilegiMap_DomandeDaduUfficiali, "", TRANSLATOR_RIGHTS)

QUORVO_RECORD(i_UserPrivilegiMap_DomandeDaduAllenamento, "", TRANSLATOR_RIGHTS)

QUORVO_RECORD(i_UserPrivilegiMap_MasterConsole, "QuorvoAPI.i_UserPrivilegiMap_MasterConsole", RIGHTS)

QUORVO_RECORD(i_UserPrivilegiMap_PortaleQuorvoIt, "QuorvoAPI.i_UserPrivilegiMap_PortaleQuorvoIt", RIGHTS, FIELD(news),
              FIELD(dicono_di_noi), FIELD(fotogallery), FIELD(videogallery), FIELD(fotogallery_community),
              FIELD(videogallery_community), FIELD(approvazione_locali))

QUORVO_RECORD(i_UserPrivilegiMap_Privilegi, "QuorvoAPI.i_UserPrivilegiMap_Privilegi", FIELD(special))

QUORVO_RECORD(i_UserPrivilegiMap, "QuorvoAPI.i_UserPrivilegiMap", FIELD(Lingua), FIELD(DomandeBrumetta),
              FIELD(DomandeCommunity), FIELD(DomandeAgenzie), FIELD(DomandeSponsor), FIELD(DomandeLive),
              FIELD(DomandeMobile), FIELD(DomandeDaduUfficiali), FIELD(DomandeDaduAllenamento), FIELD(MasterConsole),
              FIELD(Testi), FIELD(Portale), FIELD(Privilegi))

#undef TRANSLATOR_RIGHTS
#undef RIGHTS

}  // namespace quorvo
