#include "service/http/WebServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <map>
#include <mutex>
#include <stdexcept>

#include "service/http/Connection.h"
#include "service/http/WorkerPool.h"

namespace quorvo::service {

namespace {

using namespace std::chrono_literals;
using Clock = Connection::Clock;

constexpr auto loopback = "127.0.0.1";
/// Each request holds a worker only while its reply is computed. There are more than the six connections that an
/// HTTP client opens to one host, and twice as many as a few heavy clients take, so that they leave room for others.
constexpr std::size_t workerCount = 16;
/// Well below the usual limit of a thousand open files, which the app's own files share. Beyond it the system holds
/// new connections in the backlog until others end.
constexpr std::size_t mostConnections = 512;
/// How soon to try again when the system has no file or memory for a new connection.
constexpr auto acceptPause = 100ms;

// The epoll data of the two sockets that are not connections; those of connections count up from here.
constexpr std::uint64_t listenerKey = 0;
constexpr std::uint64_t wakeKey = 1;

void watch(int epoll, int operation, int socket, std::uint32_t events, std::uint64_t key) {
    epoll_event event{.events = events, .data = {.u64 = key}};
    ::epoll_ctl(epoll, operation, socket, &event);
}

FileDescriptor listenOn(int port, int& bound) {
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // Not SO_REUSEPORT, which would let a second service share the port unnoticed.
    const int yes = 1;
    ::setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, loopback, &address.sin_addr);
    socklen_t size = sizeof address;
    if (!socket || port < 0 || port > 65535 ||
        ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket.get(), SOMAXCONN) != 0 ||
        ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    }
    bound = ntohs(address.sin_port);
    return socket;
}

}  // namespace

/// The loop that reads, answers and cuts connections, and the workers that compute the replies.
class WebServer::Listener {
public:
    Listener(const std::vector<Route>& routes, int port)
        : routes_(routes),
          listening_(listenOn(port, port_)),
          epoll_(::epoll_create1(EPOLL_CLOEXEC)),
          wake_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        if (!epoll_ || !wake_) throw std::runtime_error("cannot wait for connections");
        watch(epoll_.get(), EPOLL_CTL_ADD, listening_.get(), EPOLLIN, listenerKey);
        watch(epoll_.get(), EPOLL_CTL_ADD, wake_.get(), EPOLLIN, wakeKey);
        loop_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    ~Listener() {
        loop_.request_stop();
        wake();
        loop_.join();
        connections_.clear();
        // The pool goes next, and waits for the replies under way.
    }

    int port() const { return port_; }

private:
    struct Finished {
        std::uint64_t key;
        WebReply reply;
    };

    void run(const std::stop_token& stop) {
        epoll_event events[64];
        while (!stop.stop_requested()) {
            const int count = ::epoll_wait(epoll_.get(), events, std::size(events), millisecondsToWait(Clock::now()));
            const Clock::time_point now = Clock::now();
            for (int index = 0; index < count; ++index) {
                const std::uint64_t key = events[index].data.u64;
                if (key == listenerKey) {
                    accept(now);
                } else if (key == wakeKey) {
                    deliver(now);
                } else if (const auto found = connections_.find(key); found != connections_.end()) {
                    if (events[index].events & (EPOLLHUP | EPOLLERR)) {
                        end(found);
                    } else {
                        step(found, now);
                    }
                }
            }
            cutLate(now);
        }
    }

    int millisecondsToWait(Clock::time_point now) const {
        Clock::time_point next = now + 1s;
        if (!listenerArmed_) next = std::min(next, rearmAt_);
        for (const auto& [key, connection] : connections_) {
            if (connection.phase() != Connection::Phase::Computing) next = std::min(next, connection.deadline());
        }
        return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(std::max(next - now, 0ns)).count());
    }

    void accept(Clock::time_point now) {
        while (connections_.size() < mostConnections) {
            FileDescriptor socket(::accept4(listening_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
            if (!socket) {
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    armListener(false, now + acceptPause);
                }
                return;
            }
            const int yes = 1;
            ::setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            const std::uint64_t key = nextKey_++;
            const auto [added, _] = connections_.emplace(key, Connection(std::move(socket), now));
            watch(epoll_.get(), EPOLL_CTL_ADD, added->second.socket(), added->second.events(), key);
        }
        armListener(false, Clock::time_point::max());
    }

    /// The listener is disarmed while there are too many connections, or for a pause after the system had no room.
    void armListener(bool armed, Clock::time_point until) {
        if (armed == listenerArmed_) return;
        listenerArmed_ = armed;
        rearmAt_ = until;
        watch(epoll_.get(), EPOLL_CTL_MOD, listening_.get(), armed ? std::uint32_t{EPOLLIN} : 0, listenerKey);
    }

    void step(std::map<std::uint64_t, Connection>::iterator found, Clock::time_point now) {
        Connection& connection = found->second;
        const std::uint32_t before = connection.events();
        connection.proceed(now);
        if (connection.phase() == Connection::Phase::Computing) compute(found->first, connection, now);
        if (connection.phase() == Connection::Phase::Done) return end(found);
        if (connection.events() != before) {
            watch(epoll_.get(), EPOLL_CTL_MOD, connection.socket(), connection.events(), found->first);
        }
    }

    void compute(std::uint64_t key, Connection& connection, Clock::time_point now) {
        WebRequest& request = connection.reader().request();
        for (const Route& route : routes_) {
            std::smatch match;
            if (route.method != request.method || !std::regex_match(request.path, match, route.pattern)) continue;
            std::vector<std::string> groups(std::next(match.begin()), match.end());
            pool_.add([this, key, &route, groups = std::move(groups), body = std::move(request.body)] {
                WebReply reply;
                try {
                    reply = route.handle(body, groups);
                } catch (...) {
                    reply = {.status = 500};
                }
                finish(key, std::move(reply));
            });
            return;
        }
        const bool known = request.method == "GET" || request.method == "POST";
        connection.answer(known ? 404 : 400, "", {}, now);
    }

    /// On a worker.
    void finish(std::uint64_t key, WebReply reply) {
        {
            const std::scoped_lock lock(finishedMutex_);
            finished_.push_back({key, std::move(reply)});
        }
        wake();
    }

    void wake() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wake_.get(), &one, sizeof one);
    }

    void deliver(Clock::time_point now) {
        std::uint64_t count = 0;
        [[maybe_unused]] const auto read = ::read(wake_.get(), &count, sizeof count);
        std::vector<Finished> finished;
        {
            const std::scoped_lock lock(finishedMutex_);
            finished.swap(finished_);
        }
        for (Finished& done : finished) {
            const auto found = connections_.find(done.key);
            // Its client may have gone meanwhile.
            if (found == connections_.end()) continue;
            found->second.answer(done.reply.status, done.reply.contentType, std::move(done.reply.body), now);
            if (found->second.phase() == Connection::Phase::Done) {
                end(found);
            } else {
                watch(epoll_.get(), EPOLL_CTL_MOD, found->second.socket(), found->second.events(), found->first);
            }
        }
    }

    void cutLate(Clock::time_point now) {
        for (auto connection = connections_.begin(); connection != connections_.end();) {
            const auto next = std::next(connection);
            if (connection->second.phase() != Connection::Phase::Computing && connection->second.deadline() <= now) {
                end(connection);
            }
            connection = next;
        }
        if (!listenerArmed_ && connections_.size() < mostConnections && rearmAt_ <= now) {
            armListener(true, {});
        }
    }

    void end(std::map<std::uint64_t, Connection>::iterator connection) {
        // Closing the socket takes it out of the epoll set.
        connections_.erase(connection);
        if (!listenerArmed_ && rearmAt_ == Clock::time_point::max()) armListener(true, {});
    }

    const std::vector<Route>& routes_;
    int port_ = 0;
    FileDescriptor listening_;
    FileDescriptor epoll_;
    FileDescriptor wake_;
    std::map<std::uint64_t, Connection> connections_;
    std::uint64_t nextKey_ = wakeKey + 1;
    bool listenerArmed_ = true;
    Clock::time_point rearmAt_;
    std::mutex finishedMutex_;
    std::vector<Finished> finished_;
    /// After what its workers use.
    WorkerPool pool_{workerCount};
    std::jthread loop_;
};

WebServer::WebServer() = default;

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
    listener_ = std::make_unique<Listener>(routes_, port);
    root_ = std::string("http://") + loopback + ":" + std::to_string(listener_->port()) + "/";
}

}  // namespace quorvo::service
