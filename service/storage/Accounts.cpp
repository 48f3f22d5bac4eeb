#include "service/storage/Accounts.h"

#include "service/storage/Secrets.h"

namespace quorvo::service {

namespace {

/// What an account id names; a sample player counts as a player.
enum class Kind { Unknown, Device, Player };

/// A device account is the one kind without a nickname.
Kind kindOf(Database& database, std::string_view account) {
    Query row = database.query("SELECT nickname IS NULL FROM accounts WHERE id = ?", account);
    if (!row.next()) return Kind::Unknown;
    return row.integer(0) != 0 ? Kind::Device : Kind::Player;
}

}  // namespace

bool isRegistered(Database& database, std::string_view account) {
    return kindOf(database, account) == Kind::Player;
}

int latestVersion(Database& database, std::string_view account) {
    Query latest = database.query("SELECT max(version) FROM games WHERE account = ?", account);
    latest.next();
    return latest.integer(0);
}

std::string openSession(Database& database, std::string_view account, std::string_view device) {
    std::string token = randomToken();
    database.run("INSERT INTO sessions (token_digest, account, device) VALUES (?, ?, ?)", digest(token), account,
                 device);
    return token;
}

void closeOtherSessions(Database& database, std::string_view account, std::string_view token) {
    database.run("DELETE FROM sessions WHERE account = ? AND token_digest != ?", account, digest(token));
}

std::string takeOverDevice(Database& database, std::string_view account, std::string_view from) {
    if (kindOf(database, from) != Kind::Device) return randomId();
    // The device account itself stays: should this reply be lost, its token is all that the device has.
    database.run("UPDATE OR IGNORE games SET account = ? WHERE account = ?", account, from);
    database.run("UPDATE OR IGNORE weekly_downloads SET account = ? WHERE account = ?", account, from);
    database.run("UPDATE OR IGNORE favourites SET account = ? WHERE account = ?", account, from);
    database.run("UPDATE OR REPLACE votes SET account = ? WHERE account = ?", account, from);
    return std::string(from);
}

}  // namespace quorvo::service
