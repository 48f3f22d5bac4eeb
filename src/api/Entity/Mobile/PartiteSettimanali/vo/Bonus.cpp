#include "api/Entity/Mobile/PartiteSettimanali/vo/Bonus.h"

#include "api/Members.h"

namespace quorvo {

QUORVO_RECORD(i_Mobile_Bonus_Condition, "QuorvoAPI.Entity.Mobile.PartiteSettimanali.i_Mobile_Bonus_Condition",
              FIELD(level), FIELD(param1), FIELD(param2), FIELD(param3), FIELD(punti))

QUORVO_RECORD(i_Mobile_Bonus, "QuorvoAPI.Entity.Mobile.PartiteSettimanali.i_Mobile_Bonus", FIELD(Id), FIELD(nome),
              FIELD(descrizione), FIELD(obiettivo), FIELD(limite), FIELD(codice_univoco), FIELD(condition))

QUORVO_RECORD(i_Mobile_Bonus_User, "QuorvoAPI.Entity.Mobile.PartiteSettimanali.i_Mobile_Bonus_User", FIELD(Id),
              FIELD(creazione), FIELD(bonus), FIELD(condition))

QUORVO_RECORD(i_BonusPerPosizioneSettimanale,
              "QuorvoAPI.Entity.Mobile.PartiteSettimanali.i_BonusPerPosizioneSettimanale", FIELD(Id), FIELD(dal),
              FIELD(al), FIELD(bonus_domande))

QUORVO_RECORD(r_Mobile_Bonus_User, "QuorvoAPI.Entity.Mobile.PartiteSettimanali.r_Mobile_Bonus_User", FIELD(code),
              FIELD(result), FIELD(punti_totali), FIELD(resultTotal))

}  // namespace quorvo
