#pragma once

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/Bytes.h"

namespace quorvo::service {

struct WebReply {
    int status = 200;
    std::string contentType;
    Bytes body;
};

/// An HTTP server on the loopback address, one request for each connection. One thread reads the requests and writes
/// the replies of every connection, so that no client, however slow, keeps a handler waiting; the handlers run on
/// several threads at once.
class WebServer {
public:
    /// Receives what the groups of the route's pattern matched.
    using GetHandler = std::function<WebReply(const std::vector<std::string>& groups)>;
    using PostHandler = std::function<WebReply(ByteView body)>;

    WebServer();
    /// Cuts the open connections and waits only for the handlers that are running.
    ~WebServer();

    /// A pattern is a regular expression for the whole path. Routes are added before `start`.
    void get(const std::string& pattern, GetHandler handler);
    void post(const std::string& pattern, PostHandler handler);

    /// Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
    void start(int port);
    const std::string& root() const { return root_; }

private:
    struct Route {
        std::string method;
        std::regex pattern;
        std::function<WebReply(ByteView body, const std::vector<std::string>& groups)> handle;
    };
    class Listener;

    std::vector<Route> routes_;
    std::unique_ptr<Listener> listener_;
    std::string root_;
};

}  // namespace quorvo::service
