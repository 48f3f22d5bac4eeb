#include "api/Entity/ADV/vo/ADVSpot.h"

#include "api/Members.h"

namespace quorvo {

QUORVO_RECORD(i_ADVSpot_StatisticheImpression, "QuorvoAPI.Entity.ADV.i_ADVSpot_StatisticheImpression", FIELD(userId),
              FIELD(data_impression), FIELD(isClicked))

QUORVO_RECORD(i_ADVSpot_Statistiche, "QuorvoAPI.Entity.ADV.i_ADVSpot_Statistiche", FIELD(visualizzazioni), FIELD(click),
              FIELD(impression))

QUORVO_RECORD(i_ADVSpot, "QuorvoAPI.Entity.ADV.i_ADVSpot", FIELD(Id), FIELD(ImageId), FIELD(ImageRaw), FIELD(titolo),
              FIELD(typeadv), FIELD(myADVSpot_Statistiche))

QUORVO_RECORD(r_ADVSpot, "QuorvoAPI.Entity.ADV.r_ADVSpot", FIELD(code), FIELD(result))

}  // namespace quorvo
