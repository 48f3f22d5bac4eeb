/*
 * Turns the reply to an account call into the stored account and a `Refusal` for the screen.
 * `store` checks the reply, replaces the user, writes the database and only then tells the
 * listener, which therefore finds the new account already in place. `objectionIn` sorts the error
 * codes into what the player can put right.
 */
#include "account/AccountStore.h"

#include "api/ErrorCodes.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

Objection objectionIn(const Refusal& refusal) {
    if (refusal == errors::nicknameTaken) return Objection::NicknameTaken;
    if (refusal == errors::emailTaken) return Objection::EmailTaken;
    if (refusal == errors::unknownTown) return Objection::UnknownTown;
    if (refusal == errors::invalidData) return Objection::InvalidData;
    // A success lands here too, as an empty optional equals no code.
    return Objection::None;
}

std::string storedAccountId() {
    return database().myUser ? orEmpty(database().myUser->Id) : "";
}

Responder<r_User_Single> accountResponder(const Owner& listener, SessionToken token,
                                          std::function<void(const Refusal&)> onResult,
                                          std::function<void()> onUnreachable) {
    const Callback<const Refusal&> tell(listener, std::move(onResult));
    const Callback<> unreachable(listener, std::move(onUnreachable));
    // Reaches the listener only through `tell`, so the account is saved even when the listener has
    // gone.
    const auto store = [token, tell](const Ref<r_User_Single>& reply) {
        if (reply->failed()) return tell(reply->errorCode());
        const Ref<i_User> account = reply->account();
        if (!account) return tell("");
        QuorvoMobileDB& db = database();
        db.myUser = account;
        db.myUser->password = "";
        if (token == SessionToken::Replace) db.token = db.myUser->UserSessionID;
        db.is_registrato = true;
        app().flushDatabase();
        tell(std::nullopt);
    };
    return {app(), store, [tell, unreachable](const Fault& fault) {
                // Only a transport fault counts as no reply; without `onUnreachable` it too ends
                // as "".
                if (fault.kind == Fault::Kind::Transport && unreachable.given()) return unreachable();
                tell("");
            }};
}

}  // namespace quorvo
