#include "service/http/Connection.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/vector_body.hpp>
#include <boost/beast/http/write.hpp>

#include "service/http/RequestRules.h"

namespace quorvo::service {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Clock = std::chrono::steady_clock;

/// Completes with the error instead of throwing it.
constexpr auto onward = asio::as_tuple(asio::use_awaitable);
/// A connection that sends nothing holds no more than this.
constexpr std::size_t headPiece = 8 << 10;
constexpr std::size_t bodyPiece = 64 << 10;

struct Request {
    std::string method;
    std::string path;
    Bytes body;
};

/// Runs the job on a worker and goes on on this thread with its result. Only the server's end can take the
/// connection away meanwhile, and that waits for the job or drops it unbegun. The job is the caller's, since a
/// temporary handed to a coroutine is not always destroyed just once.
template <typename Job>
asio::awaitable<std::invoke_result_t<Job&>> onWorker(WorkerPool& pool, Job& job) {
    const auto executor = co_await asio::this_coro::executor;
    asio::steady_timer done(executor, asio::steady_timer::time_point::max());
    std::optional<std::invoke_result_t<Job&>> result;
    pool.add([&] {
        asio::post(executor, [&, made = job()]() mutable {
            result = std::move(made);
            done.cancel();
        });
    });
    co_await done.async_wait(onward);
    co_return std::move(*result);
}

int statusFor(const beast::error_code& error) {
    if (error == http::error::body_limit) return 413;
    if (error == http::error::header_limit) return 431;
    return 400;
}

/// The status that refuses the request, 0 when it is whole, or nothing when the client has gone or was cut.
asio::awaitable<std::optional<int>> readRequest(beast::tcp_stream& stream, Request& request) {
    http::request_parser<http::vector_body<std::uint8_t>> parser;
    parser.header_limit(requestRules::largestHead);
    parser.body_limit(requestRules::largestBody);
    beast::flat_buffer received;
    // Once it has, the parser may have taken it from the buffer.
    bool requestLineEnded = false;
    // What the parser has taken so far, for the bound on the head.
    std::size_t taken = 0;
    // Before the parser has the whole head, the bytes in the buffer are those that it has not taken yet.
    while (!parser.is_done()) {
        const std::size_t piece = parser.is_header_done() ? bodyPiece : headPiece;
        const auto [error, count] = co_await stream.async_read_some(received.prepare(piece), onward);
        if (error) co_return std::nullopt;
        received.commit(count);
        const bool hadHead = parser.is_header_done();
        if (!hadHead) {
            const auto bytes = received.cdata();
            const std::string_view unended(static_cast<const char*>(bytes.data()), bytes.size());
            if (const int refusal = requestRules::refuseUnended(unended, requestLineEnded, taken)) co_return refusal;
            requestLineEnded = requestLineEnded || unended.find("\r\n") != std::string_view::npos;
        }
        while (received.size() > 0 && !parser.is_done()) {
            beast::error_code failure;
            const std::size_t used = parser.put(received.cdata(), failure);
            received.consume(used);
            taken += used;
            if (failure == http::error::need_more) break;
            if (failure) co_return statusFor(failure);
            if (used == 0) break;
        }
        if (hadHead || !parser.is_header_done()) continue;

        const auto& head = parser.get();
        requestRules::Admission admission = requestRules::admit({
            .method = head.method_string(),
            .target = head.target(),
            .version = static_cast<int>(head.version()),
            .hosts = head.count(http::field::host),
            .host = head[http::field::host],
            .transferCoded = head.count(http::field::transfer_encoding) > 0,
        });
        if (admission.refusal) co_return admission.refusal;
        request.method = head.method_string();
        request.path = std::move(admission.path);
        // An HTTP/1.0 client knows no interim replies.
        if (head.version() == 11 && !parser.is_done() && received.size() == 0 &&
            beast::iequals(head[http::field::expect], "100-continue")) {
            constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
            const auto [error, written] = co_await asio::async_write(stream, asio::buffer(goOn), onward);
            if (error) co_return std::nullopt;
        }
    }
    request.body = std::move(parser.get().body());
    co_return 0;
}

asio::awaitable<WebReply> answer(Request& request, ServerParts& parts) {
    for (const WebServer::Route& route : parts.routes) {
        std::smatch match;
        if (route.method != request.method || !std::regex_match(request.path, match, route.pattern)) continue;
        auto handle = [&route, groups = std::vector<std::string>(std::next(match.begin()), match.end()),
                       body = std::move(request.body)] {
            try {
                return route.handle(body, groups);
            } catch (...) {
                return WebReply{.status = 500};
            }
        };
        WebReply reply = co_await onWorker(parts.pool, handle);
        co_return reply;
    }
    const bool known = request.method == "GET" || request.method == "POST";
    // Named, like every reply handed to co_return here: a temporary there is not always destroyed just once.
    WebReply unknown{.status = known ? 404 : 400};
    co_return unknown;
}

/// Whether the reply went whole to the system before its deadline.
asio::awaitable<bool> send(beast::tcp_stream& stream, WebReply& reply, ServerParts& parts) {
    const std::size_t size = reply.later ? reply.later->size : reply.body.size();
    // A client that reads a large reply slowly holds its memory, so it is given a pace to keep up.
    const auto deadline =
        Clock::now() + parts.limits.replyGrace +
        std::chrono::milliseconds(size * 1000 / std::max<std::size_t>(parts.limits.replyBytesPerSecond, 1));
    std::optional<ReplyMemory::Share> room;
    if (reply.later) {
        std::optional<ReplyMemory::Share> given = co_await parts.memory.waitFor(size, deadline);
        if (!given) co_return false;
        room.emplace(std::move(*given));
    } else {
        room.emplace(parts.memory.take(size));
    }
    if (reply.later) reply.body = co_await onWorker(parts.pool, reply.later->make);
    http::response<http::vector_body<std::uint8_t>> message{static_cast<http::status>(reply.status), 11};
    if (!reply.body.empty()) message.set(http::field::content_type, reply.contentType);
    message.set(http::field::connection, "close");
    message.body() = std::move(reply.body);
    message.prepare_payload();
    stream.expires_at(deadline);
    const auto [error, written] = co_await http::async_write(stream, message, onward);
    co_return !error;
}

/// Reads what the client still sends until it closes or for a while, since closing with bytes unread would reset the
/// connection and with it the end of the reply that the client has not read yet.
asio::awaitable<void> drain(beast::tcp_stream& stream, std::chrono::milliseconds patience) {
    beast::error_code ignored;
    stream.socket().set_option(asio::socket_base::linger(false, 0), ignored);
    stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    stream.expires_after(patience);
    std::array<char, 4096> discarded{};
    for (;;) {
        const auto [error, count] = co_await stream.async_read_some(asio::buffer(discarded), onward);
        if (error) break;
    }
    stream.close();
}

}  // namespace

asio::awaitable<void> serve(asio::ip::tcp::socket socket, ServerParts& parts) {
    beast::tcp_stream stream(std::move(socket));
    Connections::Entry entry(parts.connections, stream);
    // A connection that is cut resets, so that neither side holds what the other will not read.
    beast::error_code ignored;
    stream.socket().set_option(asio::socket_base::linger(true, 0), ignored);
    stream.socket().set_option(asio::ip::tcp::no_delay(true), ignored);

    stream.expires_after(parts.limits.requestPatience);
    Request request;
    const std::optional<int> refusal = co_await readRequest(stream, request);
    entry.requestWhole();
    if (!refusal) co_return;
    // Without a deadline while the reply is computed.
    stream.expires_never();
    WebReply reply{.status = *refusal};
    if (*refusal == 0) reply = co_await answer(request, parts);
    if (!co_await send(stream, reply, parts)) co_return;
    co_await drain(stream, parts.limits.drainPatience);
}

}  // namespace quorvo::service
