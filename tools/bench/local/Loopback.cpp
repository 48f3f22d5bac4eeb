#include "Loopback.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <stdexcept>
#include <utility>

namespace quorvo {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " failed on the loopback line");
}

}  // namespace

Line::Line(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (socket_ < 0) fail("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A constructor that throws gets no destructor call, so a failed connection has to close its
    // socket here.
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket_);
        fail("connect");
    }
}

// The source is left with -1, which its destructor skips, so the descriptor is closed once.
Line::Line(Line&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}

Line::~Line() {
    if (socket_ >= 0) ::close(socket_);
}

void Line::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // The kernel may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a server
        // that has hung up into an error instead of a SIGPIPE that would end the program.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) fail("send");
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::string Line::readToEnd(Deadline deadline) {
    std::string received;
    char chunk[1 << 16];
    for (;;) {
        // Rounded up, so that a last 0.3 ms polls for 1 ms instead of counting as nothing left.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd wait{.fd = socket_, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) <= 0) return received;
        const ssize_t count = ::recv(socket_, chunk, sizeof chunk, 0);
        if (count <= 0) return received;
        received.append(chunk, static_cast<std::size_t>(count));
    }
}

std::string postRequest(std::string_view path, const Bytes& body) {
    std::string request = "POST " + std::string(path) +
                          " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-amf\r\nContent-Length: " +
                          std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    request.append(body.begin(), body.end());
    return request;
}

Answer exchange(int port, std::string_view request, Deadline deadline) {
    Line line(port);
    line.send(request);
    std::string reply = line.readToEnd(deadline);
    const std::size_t headerEnd = reply.find("\r\n\r\n");
    if (!reply.starts_with("HTTP/1.1 ") || headerEnd == std::string::npos) return {};

    Answer answer;
    // "HTTP/1.1 " has 9 characters: in "HTTP/1.1 200 OK" the number starts at index 9 and parsing
    // stops at the blank.
    std::from_chars(reply.data() + 9, reply.data() + reply.size(), answer.status);
    answer.body = reply.substr(headerEnd + 4);
    // A reply cut short is no reply.
    const std::size_t lengthAt = reply.find("Content-Length: ");
    std::size_t length = 0;
    // npos is larger than headerEnd, so a missing header, or the same words inside the body, skips
    // both checks and the body stands as it came.
    if (lengthAt < headerEnd) std::from_chars(reply.data() + lengthAt + 16, reply.data() + headerEnd, length);
    if (lengthAt < headerEnd && answer.body.size() != length) return {};
    return answer;
}

}  // namespace quorvo
