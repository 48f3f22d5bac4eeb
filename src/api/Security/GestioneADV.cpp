/*
 * Sends the advert request to the adverts destination, under the SessionToken where the rankings
 * use the DeveloperToken. The list myADV goes whole, as the last of four positional arguments.
 */
#include "api/Security/GestioneADV.h"

#include "api/Codec.h"
#include "api/Destinations.h"

namespace quorvo {

using enum Connection::UserId;
using enum Connection::Password;

GestioneADV::GestioneADV(const ServiceContext& context) : connection_(context, destinations::adverts) {}

void GestioneADV::getAllSpotForMobile(int larghezza, int altezza, int dpi, const RefList<i_ADVSpot>& myADV,
                                      Responder<r_ADVSpot> responder) {
    connection_.as(SessionToken, ClockText)
        .call("getAllSpotForMobile", toValues(larghezza, altezza, dpi, myADV), std::move(responder));
}

}  // namespace quorvo
