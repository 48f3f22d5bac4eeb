#include "service/http/WebServer.h"

#include <httplib.h>

#include <future>
#include <set>

namespace quorvo::service {

namespace {

constexpr auto loopback = "127.0.0.1";
constexpr std::size_t largestRequest = 1 << 20;
constexpr std::size_t longestPath = 256;
// More than the six connections that an HTTP client opens to one host.
constexpr std::size_t threadCount = 8;

void send(const WebReply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (reply.body.empty()) return;
    response.set_content(reinterpret_cast<const char*>(reply.body.data()), reply.body.size(), reply.contentType);
}

}  // namespace

/// The library's server, made to stop at once: by itself it waits for every idle connection to time out.
class WebServer::Listener : public httplib::Server {
public:
    ~Listener() override {
        if (!listening_.valid()) return;
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
            for (const socket_t connection : connections_) ::shutdown(connection, SHUT_RDWR);
        }
        // A stop that comes before the listening has begun would be lost.
        while (!is_running() && listening_.wait_for(std::chrono::microseconds(100)) != std::future_status::ready) {
        }
        stop();
        listening_.wait();
    }

    void listenInBackground() {
        // With the library's backlog of five, the rest of a burst of calls would be put off for a second.
        ::listen(svr_sock_, SOMAXCONN);
        listening_ = std::async(std::launch::async, [this] { listen_after_bind(); });
    }

private:
    /// One request for each connection, which costs nothing on loopback and keeps no thread waiting.
    bool process_and_close_socket(socket_t connection) override {
        const auto serve = [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed, nullptr);
        };
        const bool served = admit(connection) && httplib::detail::process_client_socket(
                                                     connection, read_timeout_sec_, 0, write_timeout_sec_, 0, serve);
        const std::scoped_lock lock(mutex_);
        connections_.erase(connection);
        ::close(connection);
        return served;
    }

    bool admit(socket_t connection) {
        const std::scoped_lock lock(mutex_);
        connections_.insert(connection);
        return !stopping_;
    }

    std::mutex mutex_;
    std::set<socket_t> connections_;
    bool stopping_ = false;
    std::future<void> listening_;
};

WebServer::WebServer() : listener_(std::make_unique<Listener>()) {
    listener_->new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    listener_->set_tcp_nodelay(true);
    listener_->set_payload_max_length(largestRequest);
    // The library's own choice, SO_REUSEPORT, would let a second service share the port unnoticed.
    listener_->set_socket_options([](socket_t socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // std::regex recurses for each character that it matches.
    listener_->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.path.size() <= longestPath) return httplib::Server::HandlerResponse::Unhandled;
        response.status = 414;
        return httplib::Server::HandlerResponse::Handled;
    });
}

WebServer::~WebServer() = default;

void WebServer::get(const std::string& pattern, GetHandler handler) {
    listener_->Get(pattern,
                   [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
                       send(handler({request.matches.begin() + 1, request.matches.end()}), response);
                   });
}

void WebServer::post(const std::string& pattern, PostHandler handler) {
    listener_->Post(
        pattern, [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            send(handler({reinterpret_cast<const std::uint8_t*>(request.body.data()), request.body.size()}), response);
        });
}

void WebServer::start(int port) {
    int bound = port;
    if (port == 0) {
        bound = listener_->bind_to_any_port(loopback);
    } else if (!listener_->bind_to_port(loopback, port)) {
        bound = -1;
    }
    if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    root_ = std::string("http://") + loopback + ":" + std::to_string(bound) + "/";
    listener_->listenInBackground();
}

}  // namespace quorvo::service
