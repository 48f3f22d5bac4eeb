#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "service/http/FileDescriptor.h"
#include "service/http/RequestReader.h"

namespace quorvo::service {

/// One client's connection, for one request and its reply, on a socket that never blocks. Only the server's loop uses
/// it, and it never waits: each step does what the socket allows at once.
class Connection {
public:
    using Clock = std::chrono::steady_clock;
    enum class Phase {
        Reading,
        /// The request is whole and a worker computes its reply.
        Computing,
        Writing,
        Done,
    };

    Connection(FileDescriptor socket, Clock::time_point now);

    int socket() const { return socket_.get(); }
    Phase phase() const { return phase_; }
    /// When the connection is cut, unless it is computing.
    Clock::time_point deadline() const { return deadline_; }
    /// The events of the socket that the phase waits for.
    std::uint32_t events() const;

    /// Takes what has arrived. A whole request is then the reader's, and a failed one is answered at once.
    void read(Clock::time_point now);
    RequestReader& reader() { return reader_; }
    /// Starts to send the reply.
    void answer(int status, const std::string& contentType, Bytes body, Clock::time_point now);
    /// Goes on with whatever the phase is doing.
    void proceed(Clock::time_point now);

private:
    void write(Clock::time_point now);

    FileDescriptor socket_;
    Phase phase_ = Phase::Reading;
    Clock::time_point deadline_;
    RequestReader reader_;
    std::string head_;
    Bytes body_;
    std::size_t sent_ = 0;
};

}  // namespace quorvo::service
