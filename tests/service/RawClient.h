#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace quorvo {

/// A connection to the service made by hand, for clients that behave as the app never would.
class RawClient {
public:
    using Clock = std::chrono::steady_clock;

    /// With a small receive buffer, the service's reply soon fills what the system holds for it.
    explicit RawClient(int port, bool smallBuffer = false);
    RawClient(RawClient&& other) noexcept;
    RawClient& operator=(RawClient&&) = delete;
    ~RawClient();

    /// False once the service has closed the connection.
    bool send(std::string_view bytes);
    /// Until the service closes the connection, or the deadline.
    std::string readToEnd(Clock::time_point deadline);
    /// The status of the reply, or 0 when none came before the deadline.
    int status(Clock::time_point deadline);

private:
    int socket_;
};

std::string postRequest(const std::string& body, const std::string& fields = "");

}  // namespace quorvo
