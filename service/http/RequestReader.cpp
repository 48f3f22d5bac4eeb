#include "service/http/RequestReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace quorvo::service {

namespace {

constexpr std::size_t largestBody = 1 << 20;
constexpr std::size_t longestRequestLine = 8 << 10;
constexpr std::size_t largestHead = 64 << 10;
// std::regex recurses for each character that it matches.
constexpr std::size_t longestPath = 256;

bool isTokenCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool isToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isTokenCharacter);
}

bool sameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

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

}  // namespace

RequestReader::State RequestReader::take(std::string_view bytes) {
    if (state_ != State::Reading) return state_;
    if (!headRead_) {
        // Only the new bytes and the three before them can complete the blank line that ends the head.
        const std::size_t before = head_.size();
        const std::size_t copied = std::min(bytes.size(), largestHead + 1 - before);
        head_.append(bytes.substr(0, copied));
        const std::size_t end = head_.find("\r\n\r\n", before < 3 ? 0 : before - 3);
        if (end == std::string::npos) {
            if (head_.find('\n') == std::string::npos && head_.size() > longestRequestLine) return fail(414);
            if (head_.size() > largestHead) return fail(431);
            return state_;
        }
        // What follows the blank line begins the body.
        bytes.remove_prefix(end + 4 - before);
        head_.resize(end + 2);
        readHead();
        if (state_ != State::Reading) return state_;
    }
    Bytes& body = request_.body;
    const std::size_t wanted = std::min(bytes.size(), bodyLength_ - body.size());
    body.insert(body.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(wanted));
    if (body.size() == bodyLength_) state_ = State::Complete;
    return state_;
}

RequestReader::State RequestReader::fail(int status) {
    failure_ = status;
    return state_ = State::Failed;
}

void RequestReader::readHead() {
    headRead_ = true;
    std::string_view rest = head_;
    for (bool first = true; !rest.empty() && state_ == State::Reading; first = false) {
        const std::size_t end = rest.find("\r\n");
        if (first) {
            readRequestLine(rest.substr(0, end));
        } else {
            readField(rest.substr(0, end));
        }
        rest.remove_prefix(end + 2);
    }
    awaitsContinue_ = awaitsContinue_ && bodyLength_ > 0 && state_ == State::Reading;
    head_ = {};
}

void RequestReader::readRequestLine(std::string_view line) {
    const std::size_t firstSpace = line.find(' ');
    const std::size_t secondSpace = line.find(' ', firstSpace + 1);
    if (secondSpace == std::string_view::npos) return void(fail(400));
    request_.method = line.substr(0, firstSpace);
    const std::string_view target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    const std::string_view version = line.substr(secondSpace + 1);
    if (!isToken(request_.method) || !target.starts_with('/') || (version != "HTTP/1.1" && version != "HTTP/1.0")) {
        return void(fail(400));
    }
    std::optional<std::string> path = decoded(target.substr(0, target.find('?')));
    if (!path) return void(fail(400));
    if (path->size() > longestPath) return void(fail(414));
    request_.path = std::move(*path);
}

void RequestReader::readField(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || !isToken(line.substr(0, colon))) return void(fail(400));
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (sameLetters(name, "Content-Length")) {
        std::size_t length = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        if (value.empty() || error == std::errc::invalid_argument || end != value.data() + value.size()) {
            return void(fail(400));
        }
        if (error == std::errc::result_out_of_range || length > largestBody) return void(fail(413));
        if (lengthGiven_ && length != bodyLength_) return void(fail(400));
        lengthGiven_ = true;
        bodyLength_ = length;
    } else if (sameLetters(name, "Transfer-Encoding")) {
        // The app, like every remoting client, gives the length of what it posts.
        fail(501);
    } else if (sameLetters(name, "Expect")) {
        awaitsContinue_ = sameLetters(value, "100-continue");
    }
}

}  // namespace quorvo::service
