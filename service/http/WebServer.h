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

/// A body made only once the server has room for it: its size, and what makes it on a worker then.
struct LaterBody {
    std::size_t size = 0;
    /// What making it holds for a while beside the body itself, such as the parts that it is joined from.
    std::size_t making = 0;
    std::function<Bytes()> make;
};

struct WebReply {
    int status = 200;
    std::string contentType;
    /// Unless the body is made later.
    Bytes body;
    std::optional<LaterBody> later;
    /// The rest of the work, when it is heavy, such as a drawing: it runs on the workers kept for heavy work, and the
    /// reply that it makes is the one sent.
    std::function<WebReply()> heavyRest;
};

/// Where a route's handler runs. Heavy work, such as a drawing, has workers of its own, so that it never holds up a
/// light call such as a login.
enum class Work { Light, Heavy };

/// What the server allows its clients.
struct WebLimits {
    /// 0: as many as the open files allow, once their soft limit is raised to the hard one.
    std::size_t connections = 0;
    /// For every reply that is being made, waits or is being sent, together: what the rest of the service takes at its
    /// busiest, drawing spots, leaves of 400 MB.
    std::size_t replyMemory = std::size_t{192} << 20;
    /// The share of `replyMemory` kept for the replies smaller than `heavyReply`, so that they never wait behind
    /// large ones; those wait for the rest.
    std::size_t lightReplyMemory = std::size_t{32} << 20;
    std::size_t heavyReply = std::size_t{64} << 10;
    /// Each request holds a light worker only while its reply is computed. There are more than the six connections
    /// that an HTTP client opens to one host, so that a few busy clients leave room for others.
    std::size_t lightWorkers = 16;
    /// Drawings take a core each for a while: a few at once leave the rest of the machine to the light calls.
    std::size_t heavyWorkers = 4;
    /// Heavy jobs begun whose replies have no room yet; the next wait before they begin, holding nothing.
    std::size_t heavyJobs = 16;
    /// How long a request may wait for a heavy worker or for room for its reply, before it gets 503.
    std::chrono::milliseconds roomPatience = std::chrono::seconds(120);
    /// For the whole request, from the connection on.
    std::chrono::milliseconds requestPatience = std::chrono::seconds(5);
    /// A reply must be read whole within this time and one second for each `replyBytesPerSecond` of it, from when
    /// its first byte is sent.
    std::chrono::milliseconds replyGrace = std::chrono::seconds(5);
    std::size_t replyBytesPerSecond = 1'000'000;
    /// What the system holds of a reply that its client has not read yet. Left to itself, it takes up to several MB
    /// for each connection, which no bound counts, and the server's thread spends its time filling them for clients
    /// that read nothing, while new connections wait to be taken.
    std::size_t sendBuffer = std::size_t{128} << 10;
    /// After its reply, the server reads what a client still sends until the client closes, or until the reply's
    /// deadline, and for at least this long.
    std::chrono::milliseconds drainPatience = std::chrono::seconds(2);
};

/// An HTTP server on the loopback address, one request for each connection. One thread reads the requests and writes
/// the replies of every connection, so that no client, however slow, keeps a handler waiting; the handlers run on
/// workers, light and heavy work apart. A handler that throws gets 500.
class WebServer {
public:
    /// Receives what the groups of the route's pattern matched.
    using GetHandler = std::function<WebReply(const std::vector<std::string>& groups)>;
    using PostHandler = std::function<WebReply(ByteView body)>;

    explicit WebServer(WebLimits limits = {});
    /// Cuts the open connections and waits only for the handlers that are running.
    ~WebServer();

    /// A pattern is a regular expression for the whole path. Routes are added before `start`.
    void get(const std::string& pattern, GetHandler handler, Work work = Work::Light);
    void post(const std::string& pattern, PostHandler handler);

    /// Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
    void start(int port);
    const std::string& root() const { return root_; }

    struct Route {
        std::string method;
        std::regex pattern;
        Work work;
        std::function<WebReply(ByteView body, const std::vector<std::string>& groups)> handle;
    };

private:
    /// The server once started: its thread, its workers and its connections.
    class Running;

    WebLimits limits_;
    std::vector<Route> routes_;
    std::unique_ptr<Running> running_;
    std::string root_;
};

}  // namespace quorvo::service
