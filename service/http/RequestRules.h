#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvo::service {

/// What the server takes of a request beyond what its HTTP parser checks.
namespace requestRules {

constexpr std::size_t largestBody = 1 << 20;
constexpr std::size_t longestRequestLine = 8 << 10;
constexpr std::size_t largestHead = 64 << 10;
/// std::regex recurses for each character that it matches.
constexpr std::size_t longestPath = 256;

/// For the bytes of a head that has not ended yet, perhaps with some of the body behind it, and once the request line
/// has ended only those after it: the status that refuses them, or 0. The parser would wait for the blank line of
/// CRLFs for ever, or until the head is too large. `taken` counts the bytes of the head before `received` that the
/// parser has already taken.
int refuseUnended(std::string_view received, bool requestLineEnded, std::size_t taken);

/// The parts of a whole head that the routes need or that refuse it.
struct Head {
    std::string_view method;
    std::string_view target;
    /// 10 or 11 for HTTP/1.0 or HTTP/1.1.
    int version = 11;
    std::size_t hosts = 0;
    /// The value of the Host field, when there is one.
    std::string_view host;
    bool transferCoded = false;
};

struct Admission {
    /// 0, or the status that refuses the head.
    int refusal = 0;
    /// Decoded, without the query.
    std::string path;
};

Admission admit(const Head& head);

}  // namespace requestRules

}  // namespace quorvo::service
