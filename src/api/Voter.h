#pragma once

#include <string>
#include <string_view>

namespace quorvo {

/// How a service may name a pub's voter without giving the account's id away. Everybody is sent every vote, and the id
/// of a device account is all that it takes to claim its games. The beginning is enough for a device to know its own.
inline std::string abbreviatedId(std::string_view accountId) {
    return std::string(accountId.substr(0, 8)) + "*";
}

}  // namespace quorvo
