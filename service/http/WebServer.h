#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/Bytes.h"

namespace quorvo::service {

/// A body too large to be held before the server has room for it: its size, and what makes it on a worker once there
/// is room.
struct LaterBody {
    std::size_t size = 0;
    std::function<Bytes()> make;
};

struct WebReply {
    int status = 200;
    std::string contentType;
    /// Unless the body is made later.
    Bytes body;
    std::optional<LaterBody> later;
};

/// What the server allows its clients.
struct WebLimits {
    /// 0: as many as the open files allow, once their soft limit is raised to the hard one.
    std::size_t connections = 0;
    /// For the replies that are being made or sent, together: what the rest of the service takes at its busiest,
    /// drawing spots, leaves of 400 MB.
    std::size_t replyMemory = std::size_t{192} << 20;
    /// For the whole request, from the connection on.
    std::chrono::milliseconds requestPatience = std::chrono::seconds(5);
    /// A reply must be read whole within this time and one second for each `replyBytesPerSecond` of it.
    std::chrono::milliseconds replyGrace = std::chrono::seconds(5);
    std::size_t replyBytesPerSecond = 1'000'000;
    /// How long to read what a client still sends after its reply before the connection is closed.
    std::chrono::milliseconds drainPatience = std::chrono::seconds(2);
};

/// An HTTP server on the loopback address, one request for each connection. One thread reads the requests and writes
/// the replies of every connection, so that no client, however slow, keeps a handler waiting; the handlers run on
/// several threads at once.
class WebServer {
public:
    /// Receives what the groups of the route's pattern matched.
    using GetHandler = std::function<WebReply(const std::vector<std::string>& groups)>;
    using PostHandler = std::function<WebReply(ByteView body)>;

    explicit WebServer(WebLimits limits = {});
    /// Cuts the open connections and waits only for the handlers that are running.
    ~WebServer();

    /// A pattern is a regular expression for the whole path. Routes are added before `start`.
    void get(const std::string& pattern, GetHandler handler);
    void post(const std::string& pattern, PostHandler handler);

    /// Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
    void start(int port);
    const std::string& root() const { return root_; }

    struct Route {
        std::string method;
        std::regex pattern;
        std::function<WebReply(ByteView body, const std::vector<std::string>& groups)> handle;
    };

private:
    class Listener;

    WebLimits limits_;
    std::vector<Route> routes_;
    std::unique_ptr<Listener> listener_;
    std::string root_;
};

}  // namespace quorvo::service
