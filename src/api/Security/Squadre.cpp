/*
 * Sends the team search to the teams destination under the DeveloperToken, with the name, the
 * avatar flag and the avatar's width as positional arguments, and passes the responder along.
 */
#include "api/Security/Squadre.h"

#include "api/Codec.h"
#include "api/Destinations.h"

namespace quorvo {

using enum Connection::UserId;
using enum Connection::Password;

Squadre::Squadre(const ServiceContext& context) : connection_(context, destinations::teams) {}

void Squadre::findSquadraByName(const Text& nome_squadra, bool return_avatar, int avatar_w,
                                Responder<r_Squadra> responder) {
    connection_.as(DeveloperToken, ClockText)
        .call("findSquadraByName", toValues(nome_squadra, return_avatar, avatar_w), std::move(responder));
}

}  // namespace quorvo
