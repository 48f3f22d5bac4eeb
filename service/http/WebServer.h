#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bytes.h"

namespace quorvo::service {

struct WebReply {
    int status = 200;
    std::string contentType;
    Bytes body;
};

/// An HTTP server on the loopback address. Its handlers run on several threads at once.
class WebServer {
public:
    /// Receives what the groups of the route's pattern matched.
    using GetHandler = std::function<WebReply(const std::vector<std::string>& groups)>;
    using PostHandler = std::function<WebReply(ByteView body)>;

    WebServer();
    ~WebServer();

    /// A pattern is a regular expression for the whole path. Routes are added before `start`.
    void get(const std::string& pattern, GetHandler handler);
    void post(const std::string& pattern, PostHandler handler);

    /// Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
    void start(int port);
    const std::string& root() const { return root_; }

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
    std::string root_;
};

}  // namespace quorvo::service
