/*
 * Sends the market's two calls, listing the packs and acquiring one, over a connection to the
 * market destination. Both use the service password, but each goes under a different user token.
 */
#include "api/Mobile/GestionePacchettiDomandaMarket.h"

#include "api/Codec.h"
#include "api/Destinations.h"

namespace quorvo {

using enum Connection::UserId;
using enum Connection::Password;

GestionePacchettiDomandaMarket::GestionePacchettiDomandaMarket(const ServiceContext& context)
    : connection_(context, destinations::market) {}

void GestionePacchettiDomandaMarket::getAllPacchetti(int w, Responder<r_MobilePacchetto> responder) {
    connection_.as(SessionToken, ServicePassword).call("getAllPacchetti", toValues(w), std::move(responder));
}

void GestionePacchettiDomandaMarket::acquistaPacchetto(const Text& Id, const Text& UserId,
                                                       Responder<r_Domanda> responder) {
    // Uses `DeveloperToken` where `getAllPacchetti` uses `SessionToken`; the player is named by
    // the `UserId` argument. The reply brings questions, as an `r_Domanda`, not a pack.
    connection_.as(DeveloperToken, ServicePassword)
        .call("acquistaPacchetto", toValues(Id, UserId), std::move(responder));
}

}  // namespace quorvo
