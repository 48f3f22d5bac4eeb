#pragma once

#include "service/storage/Database.h"

namespace quorvo::service {

/// True for a player with a nickname; false for a device account and for an unknown id.
bool isRegistered(Database& database, std::string_view account);

/// The account's data version: that of its latest game, or 0.
int latestVersion(Database& database, std::string_view account);

/// Returns the new session's token, of which only a digest is kept.
std::string openSession(Database& database, std::string_view account, std::string_view device);
/// Ends every session of the account but the one of that token.
void closeOtherSessions(Database& database, std::string_view account, std::string_view token);

/// Moves to `account` what the device account `from` has done, and returns the name of that device. Any other id moves
/// nothing, and the device gets a new name.
std::string takeOverDevice(Database& database, std::string_view account, std::string_view from);

}  // namespace quorvo::service
