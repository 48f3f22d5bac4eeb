/*
 * Lists code and result for each envelope of a plain result, so that the codec covers the
 * inherited part as well as the value.
 */
#include "api/Security/vo/Risultato.h"

#include "api/Members.h"

namespace quorvo {

QUORVO_RECORD(RisultatoBoolean, "QuorvoAPI.Security.RisultatoBoolean", FIELD(code), FIELD(result))

QUORVO_RECORD(RisultatoInt32, "QuorvoAPI.Security.RisultatoInt32", FIELD(code), FIELD(result))

QUORVO_RECORD(RisultatoInt64, "QuorvoAPI.Security.RisultatoInt64", FIELD(code), FIELD(result))

QUORVO_RECORD(RisultatoString, "", FIELD(code), FIELD(result))

QUORVO_RECORD(RisultatoArrayOfString, "QuorvoAPI.Security.RisultatoArrayOfString", FIELD(code), FIELD(result))

QUORVO_RECORD(RisultatoArrayOfDateTime, "QuorvoAPI.Security.RisultatoArrayOfDateTime", FIELD(code), FIELD(result))

}  // namespace quorvo
