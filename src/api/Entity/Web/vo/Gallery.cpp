/*
 * Defines `wire()` for the gallery records and their replies, tying each remote type name to the
 * members that are read and written. A member added to a struct but not to its list here stays off
 * the wire.
 */
#include "api/Entity/Web/vo/Gallery.h"

#include "api/Members.h"

namespace quorvo {

QUORVO_RECORD(i_GalleryImage, "QuorvoAPI.Entity.Web.i_GalleryImage", FIELD(idImage), FIELD(IdAutore),
              FIELD(NicknameAutore), FIELD(titolo), FIELD(descrizione), FIELD(data_pubblicazione),
              FIELD(data_riferimento), FIELD(GalleryId), FIELD(GalleryMediaType), FIELD(ContentId), FIELD(raw),
              FIELD(raw_w), FIELD(raw_h))

QUORVO_RECORD(i_Gallery, "QuorvoAPI.Entity.Web.i_Gallery", FIELD(Id), FIELD(padre), FIELD(titolo), FIELD(descrizione),
              FIELD(codice_univoco), FIELD(figli), FIELD(imageList))

QUORVO_RECORD(r_Gallery, "QuorvoAPI.Entity.Web.r_Gallery", FIELD(code), FIELD(result))

QUORVO_RECORD(r_GalleryImage, "QuorvoAPI.Entity.Web.r_GalleryImage", FIELD(code), FIELD(result))

}  // namespace quorvo
