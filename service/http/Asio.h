#pragma once

// What the web server's coroutines share.
//
// GCC 12 destroys twice a class temporary that is handed to co_return, or as an argument to a coroutine. So in this
// folder every such value is named first, and a coroutine takes its arguments by reference or as plain values. Once
// the service is built by a later compiler, the rule can go.

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace quorvo::service {

/// Completes with the error instead of throwing it.
inline constexpr auto onward = boost::asio::as_tuple(boost::asio::use_awaitable);

}  // namespace quorvo::service
