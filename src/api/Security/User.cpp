/*
 * Sends the account requests to the user destination through one connection_. as() leaves its
 * choice of credentials on that connection, so the two methods that skip it depend on which call
 * ran before. The reply reaches the responder as an r_User_Single, except for
 * passwordDimenticataByEmail, which brings a RisultatoBoolean.
 */
#include "api/Security/User.h"

#include "api/Codec.h"
#include "api/Destinations.h"

namespace quorvo {

using enum Connection::UserId;
using enum Connection::Password;

User::User(const ServiceContext& context) : connection_(context, destinations::user) {}

void User::registraUserTemporaneoWithImei(const Text& email, const Text& password, const Text& IMEI,
                                          Responder<r_User_Single> responder) {
    // The one call here that asks for ServicePassword in place of ClockText.
    connection_.as(DeveloperToken, ServicePassword)
        .call("registraUserTemporaneoWithImei", toValues(email, password, IMEI), std::move(responder));
}

void User::registraUser(const Text& email, const Text& password, const Text& nome, const Text& cognome,
                        const Text& nickname, double sesso, const Text& address, double lat, double lng,
                        const Text& IMEI, const Text& cellulare, double product_id, const Text& temp_token,
                        const Text& facebook_uid, const Text& facebook_token, Responder<r_User_Single> responder) {
    // Fifteen arguments go by position. lat and lng are neighbouring doubles, so swapping them
    // would compile and send the wrong place.
    connection_.as(DeveloperToken, ClockText)
        .call("registraUser",
              toValues(email, password, nome, cognome, nickname, sesso, address, lat, lng, IMEI, cellulare, product_id,
                       temp_token, facebook_uid, facebook_token),
              std::move(responder));
}

void User::updateAll(const Text& email, const Text& password, const Text& nome, const Text& cognome,
                     const Text& nickname, double sesso, const Text& address, Responder<r_User_Single> responder) {
    connection_.as(SessionToken, ClockText)
        .call("updateAll", toValues(email, password, nome, cognome, nickname, sesso, address), std::move(responder));
}

void User::loginUserTemporaneo(const Text& email, const Text& password, const Text& id_temp,
                               Responder<r_User_Single> responder) {
    // Straight after updateAll, for instance, this goes under the SessionToken with ClockText;
    // after registraUserTemporaneoWithImei, under the DeveloperToken with ServicePassword.
    connection_.call("loginUserTemporaneo", toValues(email, password, id_temp), std::move(responder));
}

void User::passwordDimenticataByEmail(const Text& email, int product_id, Responder<RisultatoBoolean> responder) {
    connection_.call("passwordDimenticataByEmail", toValues(email, product_id), std::move(responder));
}

}  // namespace quorvo
