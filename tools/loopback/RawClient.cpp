/*
 * Talks to a port of the loopback interface through one blocking socket per object. The reads and
 * the wait for a cut work out the time left until an absolute deadline anew in each round and give
 * it to poll first, so that a blocking recv is only reached when something has arrived. `exchange`
 * joins the parts: it connects, sends, reads until the server closes and splits the reply. The
 * close marks the end of a reply there, so a server that keeps the connection open holds the
 * caller until the deadline.
 */
#include "loopback/RawClient.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace quorvo {

RawClient::RawClient(int port, bool smallBuffer) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (socket_ < 0) throw std::runtime_error("no socket for a connection");
    // Set before connect, because TCP settles the window it offers from this buffer during the
    // handshake.
    if (smallBuffer) {
        const int size = 4096;
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The destructor does not run when a constructor throws, so the failed socket is closed by
    // hand.
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket_);
        throw std::runtime_error("no connection to port " + std::to_string(port));
    }
}

// The source keeps -1, which its destructor skips, so the descriptor is closed once.
RawClient::RawClient(RawClient&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}

RawClient::~RawClient() {
    if (socket_ >= 0) ::close(socket_);
}

bool RawClient::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE, which ends the
        // process by default. The kernel may take only part of the bytes, hence the loop.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string RawClient::readToEnd(Clock::time_point deadline) {
    std::string received;
    char chunk[1 << 16];
    for (;;) {
        // Rounded up, so that 0.3 ms left is a wait of 1 ms and not a deadline already passed.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd wait{.fd = socket_, .events = POLLIN, .revents = 0};
        if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) <= 0) return received;
        const ssize_t count = ::recv(socket_, chunk, sizeof chunk, 0);
        if (count <= 0) return received;
        received.append(chunk, static_cast<std::size_t>(count));
    }
}

int RawClient::status(Clock::time_point deadline) {
    const std::string reply = readToEnd(deadline);
    // The prefix has 9 characters and the code takes places 9 to 11, so 12 is the least that can
    // be cut: "HTTP/1.1 404 Not Found" gives 404.
    if (!reply.starts_with("HTTP/1.1 ") || reply.size() < 12) return 0;
    return std::stoi(reply.substr(9, 3));
}

std::optional<std::string> RawClient::read(std::size_t most, Clock::time_point deadline) {
    std::string received;
    char chunk[1 << 16];
    while (received.size() < most) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd wait{.fd = socket_, .events = POLLIN, .revents = 0};
        if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) <= 0) break;
        const ssize_t count = ::recv(socket_, chunk, std::min(sizeof chunk, most - received.size()), 0);
        // Here the end of the stream discards what this call had gathered, while the deadline
        // returns it, even if it is empty.
        if (count <= 0) return std::nullopt;
        received.append(chunk, static_cast<std::size_t>(count));
    }
    return received;
}

bool RawClient::cutBefore(Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // An end of the stream after the reply would wait behind what is left unread; a cut resets the connection.
        pollfd wait{.fd = socket_, .events = POLLRDHUP, .revents = 0};
        // Raised to 0 because a negative timeout would make poll wait forever. A deadline already
        // past still gets one look, which finds a cut that has happened before.
        if (::poll(&wait, 1, static_cast<int>(std::max<std::int64_t>(left, 0))) > 0 &&
            (wait.revents & (POLLRDHUP | POLLHUP | POLLERR))) {
            return true;
        }
        if (left <= 0) return false;
    }
}

std::string postRequest(std::string_view body, std::string_view fields) {
    std::string request = "POST /weborb.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-amf\r\n";
    request += fields;
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    request += body;
    return request;
}

Answer exchange(int port, std::string_view request, RawClient::Clock::time_point deadline) {
    RawClient client(port);
    client.send(request);
    std::string reply = client.readToEnd(deadline);
    const std::size_t headerEnd = reply.find("\r\n\r\n");
    if (!reply.starts_with("HTTP/1.1 ") || headerEnd == std::string::npos) return {};

    Answer answer;
    std::from_chars(reply.data() + 9, reply.data() + reply.size(), answer.status);
    answer.body = reply.substr(headerEnd + 4);
    // A reply cut short is no reply.
    const std::size_t lengthAt = reply.find("Content-Length: ");
    std::size_t length = 0;
    // The 16 skips the field's name. A missing field gives npos, which is not below `headerEnd`,
    // so such a reply is taken without a check of its length, and a match inside the body does not
    // count.
    if (lengthAt < headerEnd) std::from_chars(reply.data() + lengthAt + 16, reply.data() + headerEnd, length);
    if (lengthAt < headerEnd && answer.body.size() != length) return {};
    return answer;
}

}  // namespace quorvo
