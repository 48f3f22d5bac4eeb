/*
 * Describes an account and its parts for the wire, and checks that a single-account reply is
 * usable. The User header only forward-declares the statistics types that an account refers to, so
 * their header is included here, where the record is defined.
 */
#include "api/vo/User.h"

#include "api/Members.h"
#include "api/vo/UserStatistiche.h"

namespace quorvo {

// In the lists below, SECRET instead of FIELD marks the password, the session id and the two
// social tokens. A new credential needs the same mark, or it would be treated as an ordinary
// member.
QUORVO_RECORD(i_MobileInfo, "QuorvoAPI.i_MobileInfo", FIELD(IMEI), FIELD(cellulare), FIELD(GCM_Quorvo_Id))

QUORVO_RECORD(i_social_accounts, "QuorvoAPI.i_social_accounts", FIELD(username), SECRET(access_token),
              SECRET(access_token_secret), FIELD(sn_type), FIELD(snId), FIELD(userPhotoUrl), FIELD(firstName),
              FIELD(lastName), FIELD(email), FIELD(profile_update_time))

QUORVO_RECORD(i_Amici, "QuorvoAPI.i_Amici", FIELD(Amico), FIELD(data_ultimo_amico_aggiunto))

QUORVO_RECORD(i_Amico, "QuorvoAPI.i_Amico", FIELD(IdUser), FIELD(data_amicizia), FIELD(ProductId))

QUORVO_RECORD(i_User_Agenzia, "QuorvoAPI.i_User_Agenzia", FIELD(id_brumetta), FIELD(codice_utente), FIELD(tipo_utente),
              FIELD(stato_cliente))

QUORVO_RECORD(i_User_QuorvoWebSite, "QuorvoAPI.i_User_QuorvoWebSite", FIELD(User_QuorvoWebSite_GalleryImage))

QUORVO_RECORD(i_User_QuorvoWebSite_GalleryImage, "QuorvoAPI.i_User_QuorvoWebSite_GalleryImage", FIELD(ImageId),
              FIELD(GalleryId), FIELD(data_inserimento))

QUORVO_RECORD(i_User, "QuorvoAPI.i_User", FIELD(Id), FIELD(UserPrivilegi), FIELD(UtenteRuoli), FIELD(AvatarId),
              FIELD(dadu), FIELD(dadu_punteggi_categoria), FIELD(LocaliAssociatoId), FIELD(AgenziaLocaliAssociatoId),
              SECRET(password), SECRET(UserSessionID), FIELD(email), FIELD(nome), FIELD(cognome), FIELD(nickname),
              FIELD(StatusUtente), FIELD(Sesso), FIELD(mobileInfo), FIELD(data_registrazione), FIELD(posizione),
              FIELD(myPlayerStat), FIELD(geoname_address), FIELD(myUserAgenzia), FIELD(UserPrivilegiMap),
              FIELD(social_accounts), FIELD(User_QuorvoWebSite), FIELD(Amici))

QUORVO_RECORD(r_User_Single, "QuorvoAPI.r_User_Single", FIELD(code), FIELD(result))

QUORVO_RECORD(r_User, "QuorvoAPI.r_User", FIELD(code), FIELD(result))

Ref<i_User> r_User_Single::account() const {
    // The null test must come first, because the other two dereference result. orEmpty lets a null
    // Text and an empty one fail alike: an Id of "7" with a null UserSessionID gives nullptr. The
    // reply's code is not looked at here.
    if (!result || orEmpty(result->Id).empty() || orEmpty(result->UserSessionID).empty()) return nullptr;
    return result;
}

}  // namespace quorvo
