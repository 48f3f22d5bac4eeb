#include "service/storage/Accounts.h"

#include "service/storage/Secrets.h"

namespace quorvo::service {

bool isRegistered(Database& database, std::string_view account) {
    return database.query("SELECT 1 FROM accounts WHERE id = ? AND nickname IS NOT NULL", account).next();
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

std::string takeOverDevice(Database& database, std::string_view account, std::string_view from) {
    if (!database.query("SELECT 1 FROM accounts WHERE id = ? AND nickname IS NULL", from).next()) return randomId();
    // The device account itself stays: should this reply be lost, its token is all that the device has.
    database.run("UPDATE OR IGNORE games SET account = ? WHERE account = ?", account, from);
    database.run("UPDATE OR IGNORE weekly_downloads SET account = ? WHERE account = ?", account, from);
    database.run("UPDATE OR IGNORE favourites SET account = ? WHERE account = ?", account, from);
    database.run("UPDATE OR REPLACE votes SET account = ? WHERE account = ?", account, from);
    return std::string(from);
}

}  // namespace quorvo::service
