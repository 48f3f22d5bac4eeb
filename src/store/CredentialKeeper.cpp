#include "store/CredentialKeeper.h"

#include "platform/Log.h"
#include "store/QuorvoMobileDB.h"

namespace quorvo {

namespace {

Credentials credentialsOf(const QuorvoMobileDB& database) {
    Credentials credentials{.token = orEmpty(database.token)};
    if (database.myUser) {
        credentials.userPassword = orEmpty(database.myUser->password);
        credentials.userSessionId = orEmpty(database.myUser->UserSessionID);
    }
    return credentials;
}

}  // namespace

void CredentialKeeper::read() {
    held_ = store_.read();
    if (!held_) trace("The credential storage cannot be read");
}

void CredentialKeeper::restore(QuorvoMobileDB& database) const {
    if (!held_) return;
    // The device's registration reached the storage but not the file. Without the token, it is made again.
    if (!database.myUser && !held_->userSessionId.empty()) return;
    const auto putBack = [](Text& field, const std::string& held) {
        if (!held.empty()) field = held;
    };
    putBack(database.token, held_->token);
    if (!database.myUser) return;
    putBack(database.myUser->password, held_->userPassword);
    putBack(database.myUser->UserSessionID, held_->userSessionId);
}

bool CredentialKeeper::save(const QuorvoMobileDB& database) {
    const Credentials current = credentialsOf(database);
    // What could not be read may be the player's only key to the account. Only a new session replaces it.
    if (!held_ && current.token.empty()) return true;
    if (held_ == current && !lastWriteFailed_) return true;

    lastWriteFailed_ = !store_.write(current);
    if (lastWriteFailed_) {
        trace("The credentials could not be stored; the next write of the database tries again");
        return false;
    }
    held_ = current;
    return true;
}

}  // namespace quorvo
