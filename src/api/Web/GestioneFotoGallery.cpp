/*
 * Sends the gallery request to the gallery destination under the SessionToken.
 */
#include "api/Web/GestioneFotoGallery.h"

#include "api/Codec.h"
#include "api/Destinations.h"

namespace quorvo {

using enum Connection::UserId;
using enum Connection::Password;

GestioneFotoGallery::GestioneFotoGallery(const ServiceContext& context) : connection_(context, destinations::gallery) {}

void GestioneFotoGallery::getGalleryImageByCodiceUnivoco(const Text& codice_univoco, bool return_raw, int raw_w,
                                                         const List<Text>& imageAlreadyDownloaded,
                                                         Responder<r_GalleryImage> responder, StatusCallback status,
                                                         const Text& format) {
    // format stands last in the parameter list so that it can have a default, and it travels as
    // the fifth argument; responder and status stay on this side. An empty status leaves transport
    // failures to the responder's fault function.
    connection_.as(SessionToken, ClockText)
        .call("getGalleryImageByCodiceUnivoco",
              toValues(codice_univoco, return_raw, raw_w, imageAlreadyDownloaded, format), std::move(responder),
              std::move(status));
}

}  // namespace quorvo
