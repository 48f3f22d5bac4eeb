#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/Bytes.h"

namespace quorvo {

using Deadline = std::chrono::steady_clock::time_point;

/// A client's end of a connection to a port of 127.0.0.1, closed when it goes. Throws std::runtime_error.
class Line {
public:
    explicit Line(int port);
    Line(Line&& other) noexcept;
    Line& operator=(Line&&) = delete;
    ~Line();

    void send(std::string_view bytes);
    /// What arrives until the server closes the connection or the deadline passes.
    std::string readToEnd(Deadline deadline);

private:
    int socket_;
};

/// An HTTP reply; status 0 when none came whole before the deadline.
struct Answer {
    int status = 0;
    std::string body;
};

std::string postRequest(std::string_view path, const Bytes& body);
/// One request on a connection of its own.
Answer exchange(int port, std::string_view request, Deadline deadline);

}  // namespace quorvo
