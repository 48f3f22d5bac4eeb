#pragma once

#include <string>
#include <string_view>

#include "platform/Bytes.h"

namespace quorvo::service {

/// A request as the routes see it.
struct WebRequest {
    std::string method;
    /// Decoded, without the query.
    std::string path;
    Bytes body;
};

/// Gathers one HTTP/1.1 request from the bytes of a connection as they arrive: its head, then a body of the length
/// that the head gives. A request that it cannot take is failed with the status to answer.
class RequestReader {
public:
    enum class State { Reading, Complete, Failed };

    /// Takes more of the connection's bytes; those beyond a complete request are ignored.
    State take(std::string_view bytes);

    State state() const { return state_; }
    /// Once failed: 400, 413, 414, 431 or 501.
    int failure() const { return failure_; }
    /// Whether the client waits for an interim "100 Continue" before it sends the body: true once the head is read.
    bool awaitsContinue() const { return awaitsContinue_; }
    /// Once complete.
    WebRequest& request() { return request_; }

private:
    State fail(int status);
    void readHead();
    void readRequestLine(std::string_view line);
    void readField(std::string_view line);

    State state_ = State::Reading;
    int failure_ = 0;
    std::string head_;
    bool headRead_ = false;
    bool awaitsContinue_ = false;
    bool lengthGiven_ = false;
    std::size_t bodyLength_ = 0;
    WebRequest request_;
};

}  // namespace quorvo::service
