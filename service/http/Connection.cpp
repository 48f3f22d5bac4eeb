#include "service/http/Connection.h"

#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <cerrno>

namespace quorvo::service {

namespace {

using namespace std::chrono_literals;

/// For the whole request: on loopback it takes a few milliseconds, and a client that trickles it is cut.
constexpr auto requestPatience = 5s;
/// For each step of the reply: a client that reads nothing for that long is cut.
constexpr auto replyPatience = 5s;

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 413: return "Payload Too Large";
        case 414: return "URI Too Long";
        case 431: return "Request Header Fields Too Large";
        case 501: return "Not Implemented";
        default: return status < 500 ? "Client Error" : "Internal Server Error";
    }
}

bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

}  // namespace

Connection::Connection(FileDescriptor socket, Clock::time_point now)
    : socket_(std::move(socket)), deadline_(now + requestPatience) {}

std::uint32_t Connection::events() const {
    switch (phase_) {
        case Phase::Reading: return EPOLLIN;
        case Phase::Writing: return EPOLLOUT;
        default: return 0;
    }
}

void Connection::read(Clock::time_point now) {
    char chunk[1 << 16];
    while (phase_ == Phase::Reading) {
        const ssize_t count = ::recv(socket(), chunk, sizeof chunk, 0);
        if (count < 0 && wouldBlock()) return;
        if (count <= 0) {
            phase_ = Phase::Done;
            return;
        }
        const bool hadHead = reader_.awaitsContinue();
        switch (reader_.take({chunk, static_cast<std::size_t>(count)})) {
            case RequestReader::State::Complete: phase_ = Phase::Computing; break;
            case RequestReader::State::Failed: answer(reader_.failure(), "", {}, now); break;
            case RequestReader::State::Reading:
                // Small enough for the socket's buffer, and lost only if the client has gone.
                if (!hadHead && reader_.awaitsContinue()) {
                    constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
                    ::send(socket(), goOn.data(), goOn.size(), MSG_NOSIGNAL);
                }
                break;
        }
    }
}

void Connection::answer(int status, const std::string& contentType, Bytes body, Clock::time_point now) {
    head_ = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) + "\r\n";
    if (!body.empty()) head_ += "Content-Type: " + contentType + "\r\n";
    head_ += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    body_ = std::move(body);
    sent_ = 0;
    phase_ = Phase::Writing;
    deadline_ = now + replyPatience;
    write(now);
}

void Connection::proceed(Clock::time_point now) {
    switch (phase_) {
        case Phase::Reading: return read(now);
        case Phase::Writing: return write(now);
        default: return;
    }
}

void Connection::write(Clock::time_point now) {
    const std::size_t total = head_.size() + body_.size();
    while (sent_ < total) {
        iovec pieces[2];
        int count = 0;
        if (sent_ < head_.size()) pieces[count++] = {head_.data() + sent_, head_.size() - sent_};
        const std::size_t intoBody = sent_ > head_.size() ? sent_ - head_.size() : 0;
        if (intoBody < body_.size()) pieces[count++] = {body_.data() + intoBody, body_.size() - intoBody};
        const msghdr message{.msg_iov = pieces, .msg_iovlen = static_cast<std::size_t>(count)};
        const ssize_t written = ::sendmsg(socket(), &message, MSG_NOSIGNAL);
        if (written < 0 && wouldBlock()) return;
        if (written <= 0) {
            phase_ = Phase::Done;
            return;
        }
        sent_ += static_cast<std::size_t>(written);
        deadline_ = now + replyPatience;
    }
    phase_ = Phase::Done;
}

}  // namespace quorvo::service
