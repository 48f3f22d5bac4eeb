#include "service/http/RequestRules.h"

#include <boost/url/parse.hpp>
#include <optional>

namespace quorvo::service::requestRules {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The path with its %XX escapes decoded, or nothing when one is broken or stands for a NUL.
std::optional<std::string> decoded(std::string_view path) {
    std::string plain;
    for (std::size_t index = 0; index < path.size(); ++index) {
        if (path[index] != '%') {
            plain += path[index];
            continue;
        }
        const int high = index + 2 < path.size() ? hexDigit(path[index + 1]) : -1;
        const int low = high >= 0 ? hexDigit(path[index + 2]) : -1;
        if (low < 0 || (high | low) == 0) return std::nullopt;
        plain += static_cast<char>(high * 16 + low);
        index += 2;
    }
    return plain;
}

/// Whether the Host field names a host as a URI does, with perhaps a port: `uri-host [ ":" port ]`. An authority
/// without its user.
bool namesAHost(std::string_view host) {
    const auto authority = boost::urls::parse_authority(host);
    return authority && !authority->has_userinfo();
}

}  // namespace

int refuseUnended(std::string_view received, bool requestLineEnded, std::size_t taken) {
    // The same limit whether the line came whole or in pieces: its CR does not count.
    const std::size_t firstLineEnd = received.find('\n');
    if (!requestLineEnded &&
        (firstLineEnd == std::string_view::npos ? received.size() : firstLineEnd) > longestRequestLine + 1) {
        return 414;
    }
    // A line that ends in a bare LF; a body after the head may hold any byte. The parser takes whole lines only, so
    // an LF at the start follows the CRLF of the line before it.
    const std::size_t headEnd = received.find("\r\n\r\n");
    const std::string_view head = received.substr(0, headEnd);
    for (std::size_t at = head.find('\n'); at != std::string_view::npos; at = head.find('\n', at + 1)) {
        if (at == 0 || head[at - 1] != '\r') return 400;
    }
    // The parser bounds only what follows the request line, which it takes first.
    if (taken + (headEnd == std::string_view::npos ? received.size() : headEnd + 4) > largestHead) return 431;
    return 0;
}

Admission admit(const Head& head) {
    if (head.version != 10 && head.version != 11) return {.refusal = 400};
    // Exactly one Host, so that no two readers of the request may take it for different hosts.
    if (head.version == 11 && head.hosts != 1) return {.refusal = 400};
    if (head.hosts > 1) return {.refusal = 400};
    if (head.hosts == 1 && !namesAHost(head.host)) return {.refusal = 400};
    if (!head.target.starts_with('/')) return {.refusal = 400};
    std::optional<std::string> path = decoded(head.target.substr(0, head.target.find('?')));
    if (!path) return {.refusal = 400};
    if (path->size() > longestPath) return {.refusal = 414};
    // The app, like every remoting client, gives the length of what it posts.
    if (head.transferCoded) return {.refusal = 501};
    return {.path = std::move(*path)};
}

}  // namespace quorvo::service::requestRules
