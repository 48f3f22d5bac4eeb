/*
 * Lists the members of Errore for the codec.
 */
#include "api/SharedType/vo/Errore.h"

#include "api/Members.h"

namespace quorvo {

QUORVO_RECORD(Errore, "QuorvoAPI.SharedType.Errore", FIELD(exception), FIELD(exceptionDescription))

}  // namespace quorvo
