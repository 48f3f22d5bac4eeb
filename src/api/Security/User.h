/*
 * Declares the calls that register, change and log in an account, and the one for a forgotten
 * password. They share one connection_ that keeps the credentials last set, so the order of calls
 * matters for those that set none.
 */
#pragma once

#include "api/Connection.h"
#include "api/Security/vo/Risultato.h"
#include "api/vo/User.h"

namespace quorvo {

/// The service of accounts.
class User {
public:
    explicit User(const ServiceContext& context);

    // The password here is an ordinary argument of the call; the credentials that go with the call
    // are chosen in the method's body.
    void registraUserTemporaneoWithImei(const Text& email, const Text& password, const Text& IMEI,
                                        Responder<r_User_Single> responder);
    // product_id is a double here, while passwordDimenticataByEmail takes it as an int.
    void registraUser(const Text& email, const Text& password, const Text& nome, const Text& cognome,
                      const Text& nickname, double sesso, const Text& address, double lat, double lng, const Text& IMEI,
                      const Text& cellulare, double product_id, const Text& temp_token, const Text& facebook_uid,
                      const Text& facebook_token, Responder<r_User_Single> responder);
    void updateAll(const Text& email, const Text& password, const Text& nome, const Text& cognome, const Text& nickname,
                   double sesso, const Text& address, Responder<r_User_Single> responder);
    /// These two set no credentials; those of an earlier call go along.
    void loginUserTemporaneo(const Text& email, const Text& password, const Text& id_temp,
                             Responder<r_User_Single> responder);
    void passwordDimenticataByEmail(const Text& email, int product_id, Responder<RisultatoBoolean> responder);

private:
    Connection connection_;
};

}  // namespace quorvo
