#include "service/http/WebServer.h"

#include <sys/resource.h>
#include <unistd.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "service/http/Asio.h"
#include "service/http/ConnectionSession.h"

namespace quorvo::service {

namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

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

/// The process's address space in use now, from /proc.
std::size_t addressSpaceUsed() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

/// The limits, with the room for replies cut to a quarter of the address space left, when the process has a limit
/// on it: the rest is for the drawings and for the system's own needs, which would otherwise fail for want of memory.
WebLimits fitted(WebLimits limits) {
    rlimit space{};
    if (::getrlimit(RLIMIT_AS, &space) != 0 || space.rlim_cur == RLIM_INFINITY) return limits;
    const std::size_t used = addressSpaceUsed();
    const std::size_t left = space.rlim_cur > used ? space.rlim_cur - used : 0;
    limits.replyMemory = std::min(limits.replyMemory, left / 4);
    limits.lightReplyMemory = std::min(limits.lightReplyMemory, limits.replyMemory / 6);
    return limits;
}

}  // namespace

/// The thread that listens, reads and writes every connection, the workers that compute the replies, and what the
/// connections share.
class WebServer::Running {
public:
    Running(const std::vector<Route>& routes, const WebLimits& limits, int port)
        : limits_(fitted(limits)),
          heavyJobs_(limits_.heavyJobs),
          lightReplies_(std::min(limits_.lightReplyMemory, limits_.replyMemory)),
          heavyReplies_(limits_.replyMemory - std::min(limits_.lightReplyMemory, limits_.replyMemory)),
          connections_(limits_.connections ? limits_.connections : connectionsAllowed()),
          resources_{.routes = routes,
                     .limits = limits_,
                     .lightWorkers = lightWorkers_,
                     .heavyWorkers = heavyWorkers_,
                     .heavyJobs = heavyJobs_,
                     .lightReplies = lightReplies_,
                     .heavyReplies = heavyReplies_,
                     .connections = connections_} {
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

    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    ~Running() {
        io_.stop();
        thread_.join();
        // The workers go next and wait for the jobs under way; the connections go with the context after them.
    }

    int port() const { return port_; }

private:
    asio::awaitable<void> accept() {
        asio::steady_timer pause(io_);
        for (;;) {
            // When the system refuses memory for a connection, the server is not left deaf: it tries again.
            bool accepted = false;
            try {
                accepted = co_await acceptOne();
            } catch (...) {
            }
            if (accepted) continue;
            pause.expires_after(acceptPause);
            co_await pause.async_wait(onward);
        }
    }

    /// False when there was no room for it, or the system had no file for it.
    asio::awaitable<bool> acceptOne() {
        // When every connection is busy with a request, new ones wait in the system's backlog.
        if (connections_.full() && !connections_.anyWaiting()) co_return false;
        auto [error, socket] = co_await acceptor_.async_accept(onward);
        if (error) co_return false;
        // So that a new connection always gets in.
        if (connections_.full()) connections_.cutLongestWaiting();
        asio::co_spawn(io_, serve(std::move(socket), resources_), asio::detached);
        co_return true;
    }

    // In this order: the connections still held by the context or by jobs not begun go with them, and need the
    // members before them; the workers' jobs end by posting to the context.
    const WebLimits limits_;
    Room heavyJobs_;
    Room lightReplies_;
    Room heavyReplies_;
    Connections connections_;
    asio::io_context io_{1};
    asio::thread_pool lightWorkers_{limits_.lightWorkers};
    asio::thread_pool heavyWorkers_{limits_.heavyWorkers};
    ServerResources resources_;
    tcp::acceptor acceptor_{io_};
    int port_ = 0;
    std::jthread thread_;
};

WebServer::WebServer(WebLimits limits) : limits_(limits) {}

WebServer::~WebServer() = default;

void WebServer::get(const std::string& pattern, GetHandler handler, Work work) {
    routes_.push_back({"GET", std::regex(pattern), work,
                       [handler = std::move(handler)](ByteView /*body*/, const std::vector<std::string>& groups) {
                           return handler(groups);
                       }});
}

void WebServer::post(const std::string& pattern, PostHandler handler) {
    routes_.push_back({"POST", std::regex(pattern), Work::Light,
                       [handler = std::move(handler)](ByteView body, const std::vector<std::string>& /*groups*/) {
                           return handler(body);
                       }});
}

void WebServer::start(int port) {
    running_ = std::make_unique<Running>(routes_, limits_, port);
    root_ = "http://127.0.0.1:" + std::to_string(running_->port()) + "/";
}

}  // namespace quorvo::service
