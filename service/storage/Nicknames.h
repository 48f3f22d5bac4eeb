#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "service/storage/Database.h"

namespace quorvo::service {

/// A nickname as it is kept: without the blanks of any width around it.
std::string_view keptNickname(std::string_view nickname);

/// How a nickname looks: its skeleton of confusable characters (Unicode TS #39), taken of its NFKC case-folded form
/// without the blanks around it. Two nicknames that a reader could take for each other look the same.
std::string lookOf(std::string_view nickname);

/// Who holds a nickname of each look, read from the accounts when first asked and kept up to date by the saves of
/// this service. Should another copy of the service change the file, it is read again. For one thread at a time.
class Nicknames {
public:
    /// Whether an account other than `account` holds a nickname that looks like this one.
    bool heldByAnother(Database& database, std::string_view nickname, std::string_view account);
    /// Once the account holds the nickname. Should the change be undone, the next lookup finds out.
    void hold(std::string_view account, std::string_view nickname);

private:
    void readIfChanged(Database& database);

    /// From a look to the accounts that held such a nickname when last seen.
    std::unordered_multimap<std::string, std::string> holders_;
    /// The file's count of changes by others when `holders_` was read.
    std::optional<std::int64_t> readAt_;
};

}  // namespace quorvo::service
