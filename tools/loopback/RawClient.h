#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quorvo {

/// A connection to a port of 127.0.0.1 made by hand, for clients that behave as the app never would; closed when it
/// goes. Throws std::runtime_error when it cannot connect.
class RawClient {
public:
    using Clock = std::chrono::steady_clock;

    /// With a small receive buffer, the server's reply soon fills what the system holds for it.
    explicit RawClient(int port, bool smallBuffer = false);
    RawClient(RawClient&& other) noexcept;
    RawClient& operator=(RawClient&&) = delete;
    ~RawClient();

    /// False once the server has closed the connection.
    bool send(std::string_view bytes);
    /// Until the server closes the connection, or the deadline.
    std::string readToEnd(Clock::time_point deadline);
    /// The status of the reply, or 0 when none came before the deadline.
    int status(Clock::time_point deadline);
    /// Up to `most` bytes, waiting for them until the deadline; nothing once the server has closed or cut the
    /// connection.
    std::optional<std::string> read(std::size_t most, Clock::time_point deadline);
    /// Waits, reading nothing, until the server cuts the connection or the deadline; true if it was cut.
    bool cutBefore(Clock::time_point deadline);

private:
    int socket_;
};

/// A POST of the body to the gateway, with further header fields that each end in CRLF.
std::string postRequest(std::string_view body, std::string_view fields = "");

/// An HTTP reply; status 0 when none came whole before the deadline.
struct Answer {
    int status = 0;
    std::string body;
};

/// One request on a connection of its own.
Answer exchange(int port, std::string_view request, RawClient::Clock::time_point deadline);

}  // namespace quorvo
