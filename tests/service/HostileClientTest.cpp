#include <gmock/gmock.h>

#include <thread>

#include "ServiceTest.h"
#include "loopback/RawClient.h"
#include "service/http/WebServer.h"

namespace quorvo::service {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr std::size_t megabyte = 1'000'000;
constexpr std::size_t heavy = 8 * megabyte;

/// A server with small limits, so that each of them is reached by a few clients in a few seconds.
struct HostileClients : testing::Test {
    HostileClients() {
        server.get("/big", [](const auto&) { return WebReply{.body = Bytes(4 * megabyte, 'b')}; });
        // More than the system holds for a client that reads nothing.
        server.get("/heavy", [](const auto&) {
            return WebReply{.later = LaterBody{.size = heavy, .make = [] { return Bytes(heavy, 'h'); }}};
        });
        server.get("/echo/(.*)", [](const std::vector<std::string>& groups) {
            return WebReply{.body = Bytes(groups[0].begin(), groups[0].end())};
        });
        server.post("/post", [](ByteView body) {
            const std::string got = "got " + std::to_string(body.size());
            return WebReply{.body = Bytes(got.begin(), got.end())};
        });
        server.start(0);
        port = portOf(server.root());
    }

    /// The reply's status and body, when it came whole.
    Answer ask(std::string_view request) { return exchange(port, request, Steady::now() + 3s); }

    WebServer server{{.connections = 8,
                      .replyMemory = 3 * heavy + megabyte,
                      .lightReplyMemory = megabyte,
                      .requestPatience = 1s,
                      .replyGrace = 300ms,
                      .replyBytesPerSecond = heavy}};
    int port = 0;
};

std::string get(const std::string& path, const std::string& fields = "Host: x\r\n") {
    return "GET " + path + " HTTP/1.1\r\n" + fields + "\r\n";
}

std::string post(std::size_t length, const std::string& fields = "Host: x\r\n") {
    return "POST /post HTTP/1.1\r\n" + fields + "Content-Length: " + std::to_string(length) + "\r\n\r\n";
}

/// A GET of `size` bytes, most of them in a field after a request line of 7,000 bytes.
std::string headOf(std::size_t size) {
    const std::string line = "GET /echo/a?" + std::string(7000, 'q') + " HTTP/1.1\r\n";
    const std::string fields = "Host: x\r\nX-Pad: \r\n\r\n";
    return line + "Host: x\r\nX-Pad: " + std::string(size - line.size() - fields.size(), 'p') + "\r\n\r\n";
}

/// The whole reply, read as the client does after it has sent `after` 50 ms behind its request.
Answer replyWithBytesBehind(int port, const std::string& request, const std::string& after) {
    RawClient client(port);
    client.send(request);
    std::this_thread::sleep_for(50ms);
    client.send(after);
    const std::string reply = client.readToEnd(Steady::now() + 5s);
    const std::size_t headEnd = reply.find("\r\n\r\n");
    const std::size_t lengthAt = reply.find("Content-Length: ");
    if (headEnd == std::string::npos || lengthAt > headEnd) return {};
    const std::size_t length = std::stoul(reply.substr(lengthAt + 16));
    if (reply.size() - headEnd - 4 != length) return {};
    return {std::stoi(reply.substr(9, 3)), reply.substr(headEnd + 4)};
}

TEST_F(HostileClients, AReplyArrivesWholeWhateverTheClientSendsAfterItsRequest) {
    const struct {
        std::string request, after;
        int status;
        std::size_t length;
    } cases[] = {
        {get("/big"), "\r\n", 200, 4 * megabyte},
        {get("/big"), get("/big"), 200, 4 * megabyte},
        // Refused at the head, before the body has been read.
        {post((1 << 20) + 1) + std::string((1 << 20) + 1, 'x'), "\r\n", 413, 0},
        {post(megabyte, "") + std::string(megabyte, 'x'), "\r\n", 400, 0},
    };
    for (const auto& [request, after, status, length] : cases) {
        const Answer answer = replyWithBytesBehind(port, request, after);
        EXPECT_EQ(answer.status, status) << request.substr(0, 40);
        EXPECT_EQ(answer.body.size(), length) << request.substr(0, 40);
    }
}

TEST_F(HostileClients, WhenAllConnectionsAreTakenTheLongestIdleOneMakesRoom) {
    std::vector<RawClient> idle;
    for (int client = 0; client < 8; ++client) {
        idle.emplace_back(port).send(client % 2 ? "GET /big HTTP/1.1\r\n" : "");
        std::this_thread::sleep_for(10ms);
    }
    std::this_thread::sleep_for(100ms);
    const auto sent = Steady::now();
    EXPECT_EQ(ask(get("/echo/dentro")).body, "dentro");
    EXPECT_LT(Steady::now() - sent, 500ms);
    // The first one was cut to make room, long before its second was up; the next one was not.
    EXPECT_TRUE(idle[0].cutBefore(sent + 300ms));
    EXPECT_FALSE(idle[1].cutBefore(sent + 300ms));
}

/// Whether each of the clients has begun to get its reply.
std::vector<bool> servedOf(std::vector<RawClient>& clients) {
    std::vector<bool> served;
    for (RawClient& client : clients) served.push_back(!client.read(1, Steady::now() + 10ms).value_or("").empty());
    return served;
}

TEST_F(HostileClients, ClientsThatReadTooSlowlyHoldBoundedMemoryAndAreCut) {
    std::vector<RawClient> deaf;
    for (int client = 0; client < 6; ++client) deaf.emplace_back(port, true).send(get("/heavy"));
    std::this_thread::sleep_for(200ms);
    // Room for three heavy replies; the others wait before they are made.
    const std::vector<bool> first = servedOf(deaf);
    EXPECT_EQ(std::count(first.begin(), first.end(), true), 3);
    // One that reads at twice the pace asked waits behind them all, longer than its deadline, and is not charged for
    // that wait.
    RawClient reader(port, true);
    reader.send(get("/heavy"));

    const auto sent = Steady::now();
    EXPECT_EQ(ask(get("/echo/svelto")).body, "svelto");
    EXPECT_LT(Steady::now() - sent, 500ms);
    // Each should have been read within 1.3 s of its first byte; the other three then have their room.
    for (std::size_t client = 0; client < deaf.size(); ++client) {
        if (first[client]) {
            EXPECT_TRUE(deaf[client].cutBefore(sent + 3s));
        }
    }
    std::this_thread::sleep_for(200ms);
    const std::vector<bool> next = servedOf(deaf);
    for (std::size_t client = 0; client < deaf.size(); ++client) {
        if (first[client]) continue;
        EXPECT_TRUE(next[client]) << client;
        EXPECT_TRUE(deaf[client].cutBefore(sent + 6s));
    }
    std::size_t received = 0;
    const auto reading = Steady::now();
    for (int step = 1; step < 1000 && received <= heavy; ++step) {
        const std::optional<std::string> bytes =
            reader.read(std::min<std::size_t>(80'000, heavy + 1 - received), Steady::now() + 5ms);
        if (!bytes) break;
        received += bytes->size();
        std::this_thread::sleep_until(reading + step * 5ms);
    }
    EXPECT_GT(received, heavy);
}

TEST(WebServerLimits, SmallRepliesCountTooAndNeverWaitBehindLargeOnes) {
    // Below the size of a heavy reply here, and more than the system holds for a client that reads nothing.
    constexpr std::size_t small = 5 * megabyte;
    WebServer server{{.replyMemory = 3 * heavy + 2 * small, .lightReplyMemory = 2 * small, .heavyReply = heavy}};
    server.get("/small", [](const auto&) { return WebReply{.body = Bytes(small, 's')}; });
    server.get("/heavy", [](const auto&) {
        return WebReply{.later = LaterBody{.size = heavy, .make = [] { return Bytes(heavy, 'h'); }}};
    });
    server.start(0);
    const int port = portOf(server.root());
    std::vector<RawClient> deaf;
    for (int client = 0; client < 6; ++client) deaf.emplace_back(port, true).send(get("/heavy"));
    std::this_thread::sleep_for(200ms);
    std::vector<RawClient> smallDeaf;
    for (int client = 0; client < 6; ++client) smallDeaf.emplace_back(port, true).send(get("/small"));
    std::this_thread::sleep_for(200ms);
    const std::vector<bool> smallServed = servedOf(smallDeaf);
    EXPECT_EQ(std::count(smallServed.begin(), smallServed.end(), true), 2);
    const std::vector<bool> large = servedOf(deaf);
    EXPECT_EQ(std::count(large.begin(), large.end(), true), 3);
}

TEST(WebServerLimits, AReplyThatNobodyReadsStaysCountedThoughTheSystemCouldHoldItAll) {
    // A reply that the system would otherwise take whole, and so let go of its room at once.
    constexpr std::size_t mid = megabyte;
    WebServer server{{.replyMemory = 3 * mid + megabyte, .lightReplyMemory = megabyte, .heavyReply = mid / 2}};
    server.get("/mid", [](const auto&) {
        return WebReply{.later = LaterBody{.size = mid, .make = [] { return Bytes(mid, 'm'); }}};
    });
    server.start(0);
    const int port = portOf(server.root());
    std::vector<RawClient> deaf;
    for (int client = 0; client < 6; ++client) deaf.emplace_back(port, true).send(get("/mid"));
    std::this_thread::sleep_for(300ms);
    const std::vector<bool> served = servedOf(deaf);
    EXPECT_EQ(std::count(served.begin(), served.end(), true), 3);
}

TEST(WebServerLimits, AClientThatKeepsSendingGetsItsWholeReplyWithinItsDeadline) {
    // Most of the reply is still in the system's buffers when its last byte is handed over, and the client takes
    // it from there at its own pace, well within its deadline of 2.3 s.
    WebServer server{{.replyGrace = 300ms, .replyBytesPerSecond = 4 * megabyte, .drainPatience = 200ms}};
    server.get("/heavy", [](const auto&) { return WebReply{.body = Bytes(heavy, 'h')}; });
    server.start(0);
    const int port = portOf(server.root());
    RawClient client(port, true);
    client.send(get("/heavy"));
    const auto start = Steady::now();
    std::size_t received = 0;
    // About 5.5 MB/s, with a kilobyte sent every 10 ms, and never so much as to reach the end, which would lose what
    // was read of the last piece.
    for (int step = 0; step < 400 && received <= heavy; ++step) {
        const std::optional<std::string> bytes =
            client.read(std::min<std::size_t>(55'000, heavy + 1 - received), Steady::now() + 10ms);
        if (!bytes) break;
        received += bytes->size();
        client.send(std::string(1000, 'k'));
        std::this_thread::sleep_until(start + (step + 1) * 10ms);
    }
    EXPECT_GT(received, heavy) << std::chrono::duration<double>(Steady::now() - start).count();
}

TEST(WebServerLimits, AJobThatThrowsIsAnswered500AndGivesBackWhatItHeld) {
    WebServer server{{.replyMemory = 2 * heavy, .lightReplyMemory = megabyte, .heavyJobs = 1}};
    server.get("/full", [](const auto&) -> WebReply { throw std::bad_alloc(); });
    server.get(
        "/draw", [](const auto&) -> WebReply { throw std::runtime_error("no drawing"); }, Work::Heavy);
    server.get("/later", [](const auto&) {
        return WebReply{.later = LaterBody{.size = heavy, .make = []() -> Bytes { throw std::bad_alloc(); }}};
    });
    server.get("/rest",
               [](const auto&) { return WebReply{.heavyRest = []() -> WebReply { throw std::bad_alloc(); }}; });
    server.get(
        "/fine", [](const auto&) { return WebReply{.body = Bytes(heavy, 'f')}; }, Work::Heavy);
    server.start(0);
    const int port = portOf(server.root());
    // More of each than the server has workers, turns and room for, had they not been given back.
    for (const std::string path : {"/full", "/draw", "/later", "/rest"}) {
        for (int time = 0; time < 20; ++time) {
            EXPECT_EQ(exchange(port, get(path), Steady::now() + 3s).status, 500) << path;
        }
    }
    EXPECT_EQ(exchange(port, get("/fine"), Steady::now() + 3s).body.size(), heavy);
}

TEST(WebServerLimits, HeavyWorkHoldsUpNoLightCall) {
    WebServer server{{.lightWorkers = 2, .heavyWorkers = 2, .heavyJobs = 4}};
    std::atomic<bool> drawing = true;
    server.get(
        "/draw",
        [&](const auto&) {
            while (drawing) std::this_thread::sleep_for(5ms);
            return WebReply{};
        },
        Work::Heavy);
    server.get("/echo/(.*)", [](const std::vector<std::string>& groups) {
        return WebReply{.body = Bytes(groups[0].begin(), groups[0].end())};
    });
    server.start(0);
    const int port = portOf(server.root());
    std::vector<RawClient> drawers;
    for (int client = 0; client < 8; ++client) drawers.emplace_back(port).send(get("/draw"));
    std::this_thread::sleep_for(100ms);
    for (int call = 0; call < 4; ++call) {
        const auto sent = Steady::now();
        EXPECT_EQ(exchange(port, get("/echo/svelto"), sent + 2s).body, "svelto");
        EXPECT_LT(Steady::now() - sent, 300ms);
    }
    drawing = false;
    for (RawClient& drawer : drawers) EXPECT_EQ(drawer.status(Steady::now() + 3s), 200);
}

TEST_F(HostileClients, ARequestThatBreaksTheRulesIsAnsweredAtOnce) {
    const std::pair<std::string, int> cases[] = {
        {"GET /echo/a HTTP/1.1\nHost: x\n\n", 400},
        {"GET /echo/a HTTP/1.1\r\nHost: x\n\r\n", 400},
        {"GET /echo/a HTTP/1.1\r\nHost: x\n\n", 400},
        {"GET /echo/a\x01z HTTP/1.1\r\nHost: x\r\n\r\n", 400},
        {"GET /echo/a\x7fz HTTP/1.1\r\nHost: x\r\n\r\n", 400},
        {get("/echo/a", std::string("Host: x\r\nX-Note: a\0b\r\n", 22)), 400},
        {get("/echo/a", "Host: x\r\nX-Note: a\nb\r\n"), 400},
        {get("/echo/a", "Host: x\r\nX-Note: a\rb\r\n"), 400},
        {get("/echo/a", ""), 400},
        {get("/echo/a", "Host: x\r\nHost: y\r\n"), 400},
        // A host as a URI names it, perhaps with a port.
        {get("/echo/a", "Host: a b\r\n"), 400},
        {get("/echo/a", "Host: x@y\r\n"), 400},
        {get("/echo/a", "Host: [::1\r\n"), 400},
        {get("/echo/a", "Host: x:8a\r\n"), 400},
        {get("/echo/a", "Host: x/y\r\n"), 400},
        {get("/echo/a", "Host: 127.0.0.1:8080\r\n"), 200},
        {get("/echo/a", "Host: [::1]:80\r\n"), 200},
        {get("/echo/a", "Host: Localhost:\r\n"), 200},
        {get("/echo/a", "Host: \r\n"), 200},
        {"GET /echo/a HTTP/1.0\r\n\r\n", 200},
        // The path, decoded, is kept short for the routes' patterns.
        {get("/echo/" + std::string(250, 'a')), 200},
        {get("/echo/" + std::string(251, 'a')), 414},
        {get("/echo/%61" + std::string(250, 'a')), 414},
        {get("/echo/a%zz"), 400},
        {get("/echo/a%00b"), 400},
        {get("/echo/a%4"), 400},
        {"GET http://127.0.0.1/echo/a HTTP/1.1\r\nHost: x\r\n\r\n", 400},
        {"GET /echo/a HTTP/2\r\nHost: x\r\n\r\n", 400},
        {"GET /echo/a\r\nHost: x\r\n\r\n", 400},
        {"\r\n\r\n", 400},
        {"BREW /echo/a HTTP/1.1\r\nHost: x\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\n" + std::string(70'000, 'x'), 431},
        {headOf(64 << 10), 200},
        {headOf((64 << 10) + 1), 431},
        {headOf(70'042), 431},
        {post(0, "Host: x\r\nNo colon here\r\n"), 400},
        {post(0, "Host: x\r\nSpaced name : 1\r\n"), 400},
        {post(0, "Host: x\r\nContent-Length: 1\r\n"), 400},
        {post(0, "Host: x\r\nContent-Length: -1\r\n"), 400},
        {post(0, "Host: x\r\nContent-Length: 1x\r\n"), 400},
        {post(0, "Host: x\r\nContent-Length: 99999999999999999999999\r\n"), 400},
        {"POST /post HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 501},
    };
    // Whole, and in two pieces: the first ends within the request line, or within the line after it.
    for (const auto& [request, status] : cases) {
        const std::size_t lineEnd = request.find("\r\n");
        for (const std::size_t cut :
             {request.size(), std::size_t{12}, lineEnd == std::string::npos ? 0 : lineEnd + 6}) {
            const auto sent = Steady::now();
            RawClient client(port);
            client.send(request.substr(0, cut));
            std::this_thread::sleep_for(20ms);
            client.send(request.substr(std::min(cut, request.size())));
            EXPECT_EQ(client.status(sent + 3s), status) << testing::PrintToString(request.substr(0, 60)) << cut;
            EXPECT_LT(Steady::now() - sent, 500ms) << testing::PrintToString(request.substr(0, 60)) << cut;
        }
    }
}

TEST_F(HostileClients, ARequestIsTakenHoweverItsBytesAreCut) {
    const std::string request = post(5, "host: x\r\ncontent-length:  5 \r\nAccept-Encoding: gzip\r\n") + "hello";
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, request.size() / 2}) {
        RawClient client(port);
        for (std::size_t at = 0; at < request.size(); at += piece) {
            client.send(std::string_view(request).substr(at, piece));
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_THAT(client.readToEnd(Steady::now() + 3s), testing::EndsWith("\r\n\r\ngot 5")) << piece;
    }
    // A long request line, whether it comes whole or its first 8 KiB come first.
    const std::string longLine = get("/echo/a?" + std::string(8300, 'q'));
    EXPECT_EQ(ask(longLine).status, 414);
    RawClient client(port);
    client.send(longLine.substr(0, 8200));
    std::this_thread::sleep_for(50ms);
    client.send(longLine.substr(8200));
    EXPECT_EQ(client.status(Steady::now() + 3s), 414);
    EXPECT_EQ(ask(get("/echo/a%2Db?v=2")).body, "a-b");
    EXPECT_EQ(ask(get("/echo/%61" + std::string(249, 'a'))).body, std::string(250, 'a'));
    EXPECT_EQ(ask(post(1 << 20) + std::string(1 << 20, 'x')).body, "got 1048576");
}

TEST_F(HostileClients, OnlyAnHttp11ClientIsToldToGoOn) {
    const auto interim = [&](const std::string& version) {
        RawClient client(port);
        client.send("POST /post HTTP/" + version + "\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 5\r\n\r\n");
        return client.readToEnd(Steady::now() + 300ms);
    };
    EXPECT_EQ(interim("1.1"), "HTTP/1.1 100 Continue\r\n\r\n");
    EXPECT_EQ(interim("1.0"), "");
    // Nor is one with nothing to send.
    RawClient empty(port);
    empty.send(post(0, "Host: x\r\nExpect: 100-continue\r\n"));
    EXPECT_THAT(empty.readToEnd(Steady::now() + 3s), testing::StartsWith("HTTP/1.1 200 OK\r\n"));
}

}  // namespace
}  // namespace quorvo::service
