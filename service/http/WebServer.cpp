#include "service/http/WebServer.h"

#include <sys/resource.h>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <stdexcept>
#include <thread>

#include "service/http/Connection.h"

namespace quorvo::service {

namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto onward = asio::as_tuple(asio::use_awaitable);
/// Each request holds a worker only while its reply is computed. There are more than the six connections that an
/// HTTP client opens to one host, and twice as many as a few heavy clients take, so that they leave room for others.
constexpr std::size_t workerCount = 16;
/// Open files kept for the rest of the process, such as the app's own.
constexpr rlim_t filesForOthers = 256;
/// Far more than the app opens, and few enough that those who send nothing hold little memory.
constexpr std::size_t mostConnections = 4096;
/// How soon to try again when the system has no file or memory for a new connection, or all are busy.
constexpr auto acceptPause = 100ms;

/// Raises the soft limit of open files to the hard one, and tells how many connections that leaves room for.
std::size_t connectionsAllowed() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return 512;
    if (files.rlim_cur < files.rlim_max) {
        rlimit raised = files;
        raised.rlim_cur = files.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
    }
    const rlim_t room = files.rlim_cur > 2 * filesForOthers ? files.rlim_cur - filesForOthers : files.rlim_cur / 2;
    return std::min<std::size_t>(room, mostConnections);
}

}  // namespace

/// The thread that reads and writes every connection, and the workers that compute the replies.
class WebServer::Listener {
public:
    Listener(const std::vector<Route>& routes, const WebLimits& limits, int port)
        : limits_(limits),
          memory_(limits.replyMemory),
          connections_(limits.connections ? limits.connections : connectionsAllowed()),
          parts_{.routes = routes, .limits = limits_, .pool = pool_, .memory = memory_, .connections = connections_} {
        try {
            if (port < 0 || port > 65535) throw std::invalid_argument("no such port");
            const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port));
            acceptor_.open(endpoint.protocol());
            // Not SO_REUSEPORT, which would let a second service share the port unnoticed.
            acceptor_.set_option(tcp::acceptor::reuse_address(true));
            acceptor_.bind(endpoint);
            acceptor_.listen(asio::socket_base::max_listen_connections);
            port_ = acceptor_.local_endpoint().port();
        } catch (const std::exception&) {
            throw std::runtime_error("cannot listen on port " + std::to_string(port));
        }
        asio::co_spawn(io_, accept(), asio::detached);
        thread_ = std::jthread([this] { io_.run(); });
    }

    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    ~Listener() {
        io_.stop();
        thread_.join();
        // The pool goes next and waits for the replies under way; the connections go with the context after it.
    }

    int port() const { return port_; }

private:
    asio::awaitable<void> accept() {
        asio::steady_timer pause(io_);
        for (;;) {
            // When every connection is busy with a request, new ones wait in the system's backlog.
            if (connections_.full() && !connections_.anyWaiting()) {
                pause.expires_after(acceptPause);
                co_await pause.async_wait(onward);
                continue;
            }
            auto [error, socket] = co_await acceptor_.async_accept(onward);
            if (error) {
                pause.expires_after(acceptPause);
                co_await pause.async_wait(onward);
                continue;
            }
            // So that a new connection always gets in.
            if (connections_.full()) connections_.cutLongestWaiting();
            asio::co_spawn(io_, serve(std::move(socket), parts_), asio::detached);
        }
    }

    // In this order: the connections still held by the context or by jobs not begun go with them, and need the
    // members before them; the workers' jobs end by posting to the context.
    const WebLimits limits_;
    ReplyMemory memory_;
    Connections connections_;
    asio::io_context io_{1};
    WorkerPool pool_{workerCount};
    ServerParts parts_;
    tcp::acceptor acceptor_{io_};
    int port_ = 0;
    std::jthread thread_;
};

WebServer::WebServer(WebLimits limits) : limits_(limits) {}

WebServer::~WebServer() = default;

void WebServer::get(const std::string& pattern, GetHandler handler) {
    routes_.push_back({"GET", std::regex(pattern),
                       [handler = std::move(handler)](ByteView /*body*/, const std::vector<std::string>& groups) {
                           return handler(groups);
                       }});
}

void WebServer::post(const std::string& pattern, PostHandler handler) {
    routes_.push_back({"POST", std::regex(pattern),
                       [handler = std::move(handler)](ByteView body, const std::vector<std::string>& /*groups*/) {
                           return handler(body);
                       }});
}

void WebServer::start(int port) {
    listener_ = std::make_unique<Listener>(routes_, limits_, port);
    root_ = "http://127.0.0.1:" + std::to_string(listener_->port()) + "/";
}

}  // namespace quorvo::service
