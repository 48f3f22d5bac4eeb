/*
 * Speaks HTTP over a plain blocking loopback socket, so a test decides which bytes go out and when
 * reading starts. A client connects in its constructor, owns the socket until destruction and may
 * hand it on by a move. Reading ends at the service's close or at a deadline.
 */
#include "RawClient.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace quorvo {

RawClient::RawClient(int port, bool smallBuffer) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (smallBuffer) {
        // Set before connect, because the receive window is negotiated while connecting.
        const int size = 4096;
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed socket call also ends here, as connect refuses -1. The destructor does not run
    // after a throwing constructor, so the socket is closed by hand.
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket_);
        throw std::runtime_error("no connection to the service");
    }
}

// The source is left with -1, which its destructor skips, so the socket is closed once.
RawClient::RawClient(RawClient&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}

RawClient::~RawClient() {
    if (socket_ >= 0) ::close(socket_);
}

bool RawClient::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an error result; otherwise SIGPIPE would end the
        // test process. A partial send goes round the loop again.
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
        // Rounding up turns 0.4 ms into 1 rather than 0, which would give up early. A negative
        // timeout would make poll wait for ever, so it is caught first.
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
    // The prefix has 9 characters and the code 3, so 12 are needed.
    if (!reply.starts_with("HTTP/1.1 ") || reply.size() < 12) return 0;
    return std::stoi(reply.substr(9, 3));
}

// Extra fields must each end in a line break, because Content-Length follows directly.
std::string postRequest(const std::string& body, const std::string& fields) {
    return "POST /weborb.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-amf\r\n" + fields +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace quorvo
