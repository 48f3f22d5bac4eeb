/*
 * Ties the pub records to their remote type names, member by member. A pub is the centre: it
 * refers to one evening record per weekday and an address, both defined elsewhere, and to the
 * photos, players' marks and social pages listed here. The social link is three Refs deep, from
 * SocialInfo through facebook to page, and a reader must test each for null. The replies add a
 * result to the code they inherit from Envelope.
 */
#include "api/vo/Locale.h"

#include "api/Members.h"

namespace quorvo {

// Here presentatore and tecnico are int marks, whereas in an evening's record the same names are
// Refs to people. In the pub's own list further down, Me and Do are bound to "__Me" and "__Do",
// while the other five weekdays keep their member names.
QUORVO_RECORD(i_gestionale_locali_statistiche, "QuorvoAPI.i_gestionale_locali_statistiche", FIELD(UserId),
              FIELD(cucina), FIELD(impiantovideo), FIELD(servizio), FIELD(audio), FIELD(prezzi), FIELD(presentatore),
              FIELD(tecnico), FIELD(data_creazione))

QUORVO_RECORD(i_brumetta_locali_gallery, "QuorvoAPI.i_brumetta_locali_gallery", FIELD(Id), FIELD(data), FIELD(titolo),
              FIELD(descrizione), FIELD(raw), FIELD(raw_w), FIELD(raw_h))

QUORVO_RECORD(SocialInfoFacebookPage, "QuorvoAPI.SocialInfoFacebookPage", FIELD(pageId), FIELD(pageUrl))

QUORVO_RECORD(SocialInfoFacebook, "QuorvoAPI.SocialInfoFacebook", FIELD(page))

QUORVO_RECORD(SocialInfo, "QuorvoAPI.SocialInfo", FIELD(facebook))

QUORVO_RECORD(i_gestionale_locali, "QuorvoAPI.i_gestionale_locali", FIELD(Id), FIELD(logoImgId), FIELD(logoOspitaImgId),
              FIELD(AssociatoAdAgenzia), FIELD(AssociatoAdUser), FIELD(id_db_brumetta), FIELD(codice_utente),
              FIELD(id_locale), FIELD(tipo_locale), FIELD(stato_locale), FIELD(stato_serate), FIELD(principale),
              FIELD(nome_locale), FIELD(indirizzo), FIELD(cap), FIELD(citta), FIELD(provincia), FIELD(regione),
              FIELD(nazione), FIELD(posizione), FIELD(telefono), FIELD(fax), FIELD(sito), FIELD(email), FIELD(tavoli),
              FIELD(data_creazione), FIELD(note_private), FIELD(note_pubbliche), FIELD(path_logo), FIELD(path_foto1),
              FIELD(path_foto2), FIELD(path_foto3), FIELD(path_foto4), FIELD(Lu), FIELD(Ma), FIELD_AS(Me, "__Me"),
              FIELD(Gi), FIELD(Ve), FIELD(Sa), FIELD_AS(Do, "__Do"), FIELD(galleryImg), FIELD(geoname_address),
              FIELD(approvato_per_user), FIELD(myGestionale_locali_statistiche), FIELD(telefono_cellulare),
              FIELD(calendario_serate), FIELD(data_inizio_attivita), FIELD(data_fine_attivita), FIELD(mySocialInfo))

QUORVO_RECORD(r_gestionale_locali, "QuorvoAPI.r_gestionale_locali", FIELD(code), FIELD(result))

QUORVO_RECORD(r_brumetta_locali_gallery, "QuorvoAPI.r_brumetta_locali_gallery", FIELD(code), FIELD(result))

QUORVO_RECORD(r_gestionale_quorvo_partite, "", FIELD(code), FIELD(result))

}  // namespace quorvo
