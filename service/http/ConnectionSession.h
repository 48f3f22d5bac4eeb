#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>

#include "service/http/Connections.h"
#include "service/http/Room.h"
#include "service/http/WebServer.h"

namespace quorvo::service {

/// The routes, the limits, the workers and the bounded room that every connection of a server shares.
struct ServerResources {
    const std::vector<WebServer::Route>& routes;
    const WebLimits& limits;
    boost::asio::thread_pool& lightWorkers;
    boost::asio::thread_pool& heavyWorkers;
    /// Heavy jobs that have begun and whose replies have no room yet.
    Room& heavyJobs;
    /// The bytes of the replies smaller than `limits.heavyReply`, and of the others.
    Room& lightReplies;
    Room& heavyReplies;
    Connections& connections;
};

/// The whole life of one connection: its request, its reply, and what the client sends after it. Whatever fails in
/// it closes this connection only.
boost::asio::awaitable<void> serve(boost::asio::ip::tcp::socket socket, ServerResources& server);

}  // namespace quorvo::service
