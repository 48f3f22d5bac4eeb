/*
 * Sends the pub requests to the pubs destination. The two reading calls go under the
 * DeveloperToken, while votaLocale goes under the SessionToken.
 */
#include "api/Security/Locali.h"

#include "api/Codec.h"
#include "api/Destinations.h"

namespace quorvo {

using enum Connection::UserId;
using enum Connection::Password;

Locali::Locali(const ServiceContext& context) : connection_(context, destinations::pubs) {}

void Locali::getLocali(const Text& giorno_di_lavoro, int pageNumber, int nPerPage, const Text& nazione,
                       Responder<r_gestionale_locali> responder) {
    connection_.as(DeveloperToken, ClockText)
        .call("getLocali", toValues(giorno_di_lavoro, pageNumber, nPerPage, nazione), std::move(responder));
}

void Locali::getLocaleById(const Text& id, int w, Responder<r_gestionale_locali> responder, const Callback<>& status) {
    StatusCallback onStatus;
    // Drops the Fault, since status takes no argument. When status is not given, onStatus stays
    // empty, and a transport failure goes to the responder's fault function instead.
    if (status.given()) onStatus = {connection_, [status](const Fault&) { status(); }};
    // The fixed true has no parameter in this method; it takes the second place, ahead of w.
    connection_.as(DeveloperToken, ClockText)
        .call("getLocaleById", toValues(id, true, w), std::move(responder), std::move(onStatus));
}

void Locali::votaLocale(const Text& Id, int cucina, int impiantovideo, int servizio, int audio, int prezzi,
                        int presentatore, int tecnico, Responder<RisultatoBoolean> responder) {
    connection_.as(SessionToken, ClockText)
        .call("votaLocale", toValues(Id, cucina, impiantovideo, servizio, audio, prezzi, presentatore, tecnico),
              std::move(responder));
}

}  // namespace quorvo
