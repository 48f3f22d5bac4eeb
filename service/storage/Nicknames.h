#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "service/storage/Database.h"

namespace quorvo::service {

/// A nickname as it is kept: without the blanks of any width around it.
std::string_view keptNickname(std::string_view nickname);

/// How a nickname looks, in two ways. Two nicknames that a reader could take for each other share a look: the one in
/// letters of another script, in other widths, with a run of blanks for one, or with a mark that its letter hides.
/// Both looks are skeletons of confusable characters (Unicode TS #39) of the NFKC form without the blanks around it.
/// The first is taken letter by letter as written, and again once case-folded, since some letters look alike only in
/// capitals: Greek Β and B, I and l. The second is taken once case-folded, so that capitals make no other nickname
/// where the first tells I from i.
using Looks = std::array<std::string, 2>;
Looks looksOf(std::string_view nickname);

/// Whether a mark stands on a letter that hides it, as a dot above an i or a j (Unicode TS #39, section 5.4).
bool hidesAMark(std::string_view text);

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

    /// From each look to the accounts that held a nickname of that look when last seen.
    std::unordered_multimap<std::string, std::string> holders_;
    /// The file's count of changes by others when `holders_` was read.
    std::optional<std::int64_t> readAt_;
};

}  // namespace quorvo::service
