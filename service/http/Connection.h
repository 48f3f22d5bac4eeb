#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include "service/http/Connections.h"
#include "service/http/ReplyMemory.h"
#include "service/http/WebServer.h"
#include "service/http/WorkerPool.h"

namespace quorvo::service {

/// What every connection of a server shares.
struct ServerParts {
    const std::vector<WebServer::Route>& routes;
    const WebLimits& limits;
    WorkerPool& pool;
    ReplyMemory& memory;
    Connections& connections;
};

/// The whole life of one connection: its request, its reply, and what the client sends after it.
boost::asio::awaitable<void> serve(boost::asio::ip::tcp::socket socket, ServerParts& parts);

}  // namespace quorvo::service
