#include "service/http/ConnectionSession.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/vector_body.hpp>
#include <boost/beast/http/write.hpp>

#include "service/http/Asio.h"
#include "service/http/RequestRules.h"

namespace quorvo::service {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Clock = std::chrono::steady_clock;

/// A connection that sends nothing holds no more than this.
constexpr std::size_t headPiece = 8 << 10;
constexpr std::size_t bodyPiece = 64 << 10;

struct Request {
    std::string method;
    std::string path;
    Bytes body;
};

/// Runs the job on a worker and goes on on this thread with its result, or with what it threw. Only the server's end
/// can take the connection away meanwhile, and that waits for the job or drops it unbegun.
template <typename Job>
asio::awaitable<std::invoke_result_t<Job&>> onWorker(asio::thread_pool& workers, Job& job) {
    using Result = std::invoke_result_t<Job&>;
    const auto run = [&job]() -> asio::awaitable<Result> {
        Result result = job();
        co_return result;
    };
    Result result = co_await asio::co_spawn(workers, run, asio::use_awaitable);
    co_return result;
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

/// A reply on its way, and the heavy worker's turn that it holds until there is room for it.
struct Pending {
    WebReply reply;
    std::optional<Room::Share> heavyTurn;
};

WebReply statusOnly(int status) {
    WebReply reply{.status = status};
    return reply;
}

/// Runs the job on the workers that its weight asks for; heavy jobs begin in turn, a few at a time. Whatever the job
/// throws, `std::bad_alloc` too, is a 500.
template <typename Job>
asio::awaitable<void> compute(Pending& pending, Work work, Job& job, ServerResources& server) {
    try {
        if (work == Work::Light) {
            pending.reply = co_await onWorker(server.lightWorkers, job);
            co_return;
        }
        if (!pending.heavyTurn) {
            std::optional<Room::Share> turn =
                co_await server.heavyJobs.waitFor(1, Clock::now() + server.limits.roomPatience);
            if (!turn) {
                pending.reply = statusOnly(503);
                co_return;
            }
            pending.heavyTurn.emplace(std::move(*turn));
        }
        pending.reply = co_await onWorker(server.heavyWorkers, job);
    } catch (...) {
        pending.reply = statusOnly(500);
    }
}

asio::awaitable<void> answer(Request& request, ServerResources& server, Pending& pending) {
    for (const WebServer::Route& route : server.routes) {
        std::smatch match;
        if (route.method != request.method || !std::regex_match(request.path, match, route.pattern)) continue;
        auto handle = [&route, groups = std::vector<std::string>(std::next(match.begin()), match.end()),
                       body = std::move(request.body)] { return route.handle(body, groups); };
        co_await compute(pending, route.work, handle, server);
        // A handler that finds its work heavy hands the rest over.
        if (pending.reply.heavyRest) {
            auto rest = std::move(pending.reply.heavyRest);
            co_await compute(pending, Work::Heavy, rest, server);
        }
        co_return;
    }
    const bool known = request.method == "GET" || request.method == "POST";
    pending.reply = statusOnly(known ? 404 : 400);
}

/// Waits for room for the reply, makes its body if it is made later, and sends it. Returns when the reply must be
/// read by, or nothing when it was not sent whole.
asio::awaitable<std::optional<Clock::time_point>> send(beast::tcp_stream& stream, Pending& pending,
                                                       ServerResources& server) {
    WebReply& reply = pending.reply;
    const WebLimits& limits = server.limits;
    const std::size_t size = reply.later ? reply.later->size : reply.body.size();
    const std::size_t making = reply.later ? reply.later->making : 0;
    // Everything counts, so that however many clients read nothing, they hold no more than the bound.
    Room& memory = size < limits.heavyReply ? server.lightReplies : server.heavyReplies;
    std::optional<Room::Share> room = co_await memory.waitFor(size + making, Clock::now() + limits.roomPatience);
    pending.heavyTurn.reset();
    if (!room) {
        // Its few bytes of head are the only ones left uncounted.
        reply = statusOnly(503);
    } else if (reply.later) {
        const bool heavy = size >= limits.heavyReply;
        try {
            reply.body = co_await onWorker(heavy ? server.heavyWorkers : server.lightWorkers, reply.later->make);
        } catch (...) {
            reply = statusOnly(500);
        }
        room->shrinkTo(reply.body.size());
    }
    http::response<http::vector_body<std::uint8_t>> message{static_cast<http::status>(reply.status), 11};
    if (!reply.body.empty()) message.set(http::field::content_type, reply.contentType);
    message.set(http::field::connection, "close");
    message.body() = std::move(reply.body);
    message.prepare_payload();
    // A client that reads a large reply slowly holds its memory, so it is given a pace to keep up, from the moment
    // that it can begin to read.
    const auto deadline =
        Clock::now() + limits.replyGrace +
        std::chrono::milliseconds(message.body().size() * 1000 / std::max<std::size_t>(limits.replyBytesPerSecond, 1));
    stream.expires_at(deadline);
    const auto [error, written] = co_await http::async_write(stream, message, onward);
    std::optional<Clock::time_point> readBy;
    if (!error) readBy = deadline;
    co_return readBy;
}

/// Reads what the client still sends until it closes, or until the reply should have been read and for at least
/// `patience`, since closing with bytes unread would reset the connection and with it the end of the reply that the
/// client has not read yet.
asio::awaitable<void> drain(beast::tcp_stream& stream, Clock::time_point readBy, std::chrono::milliseconds patience) {
    beast::error_code ignored;
    stream.socket().set_option(asio::socket_base::linger(false, 0), ignored);
    stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    stream.expires_at(std::max(readBy, Clock::now() + patience));
    std::array<char, 4096> discarded{};
    for (;;) {
        const auto [error, count] = co_await stream.async_read_some(asio::buffer(discarded), onward);
        if (error) break;
    }
    stream.close();
}

asio::awaitable<void> session(beast::tcp_stream& stream, ServerResources& server) {
    Connections::Entry entry(server.connections, stream);
    // A connection that is cut resets, so that neither side holds what the other will not read.
    beast::error_code ignored;
    stream.socket().set_option(asio::socket_base::linger(true, 0), ignored);
    stream.socket().set_option(asio::ip::tcp::no_delay(true), ignored);
    stream.socket().set_option(asio::socket_base::send_buffer_size(static_cast<int>(server.limits.sendBuffer)),
                               ignored);

    stream.expires_after(server.limits.requestPatience);
    Request request;
    const std::optional<int> refusal = co_await readRequest(stream, request);
    entry.requestWhole();
    if (!refusal) co_return;
    // Without a deadline while the reply is computed or waits for room.
    stream.expires_never();
    Pending pending{.reply = statusOnly(*refusal)};
    if (*refusal == 0) co_await answer(request, server, pending);
    const std::optional<Clock::time_point> readBy = co_await send(stream, pending, server);
    if (!readBy) co_return;
    co_await drain(stream, *readBy, server.limits.drainPatience);
}

}  // namespace

asio::awaitable<void> serve(asio::ip::tcp::socket socket, ServerResources& server) {
    beast::tcp_stream stream(std::move(socket));
    try {
        co_await session(stream, server);
    } catch (...) {
        // Such as memory that the system refused: the connection is cut, with a reset, and the server goes on.
        beast::error_code ignored;
        stream.socket().set_option(asio::socket_base::linger(true, 0), ignored);
        stream.socket().close(ignored);
    }
}

}  // namespace quorvo::service
