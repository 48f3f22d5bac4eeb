#include <thread>

#include "ServiceTest.h"
#include "amf/Remoting.h"
#include "api/Destinations.h"
#include "loopback/RawClient.h"

namespace quorvo {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

/// The slowest that an ordinary call may take beside the guessers. Under the sanitizers every password check takes
/// several times as long, and so does the share of the processor left to the call; holding it behind the checks would
/// still cost seconds.
#ifdef __SANITIZE_ADDRESS__
constexpr auto besideGuessers = 1s;
#else
constexpr auto besideGuessers = 250ms;
#endif

constexpr auto partialHead = "POST /weborb.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";

struct SlowClients : ServiceTest {
    /// A login of nobody, which needs the gateway and nothing slow.
    Steady::duration timedLogin() {
        const auto start = Steady::now();
        EXPECT_EQ(phone.logIn("nessuno@posta.example"), "username_password_non_valida");
        return Steady::now() - start;
    }
};

TEST_F(SlowClients, ConnectionsThatStallOrTrickleDelayNoCallAndAreCutInTime) {
    // More than any pool of threads would have, so that none may wait for a request to come in.
    constexpr int count = 40;
    const auto opened = Steady::now();
    std::vector<RawClient> slow;
    for (int client = 0; client < count; ++client) slow.emplace_back(port()).send(partialHead);
    // Half of them add a byte twice a second, which a time-out for each read would never see run out.
    const std::jthread trickle([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(500ms);
            for (int client = 0; client < count; client += 2) slow[client].send("x");
        }
    });
    std::this_thread::sleep_for(200ms);
    EXPECT_LT(timedLogin(), 1s);

    // Cut about five seconds after they began, with a margin for a loaded machine.
    for (RawClient& client : slow) EXPECT_EQ(client.readToEnd(opened + 20s), "");
    EXPECT_LT(Steady::now() - opened, 8s);
}

TEST_F(SlowClients, ClientsThatReadNoReplyDelayNoCall) {
    // Each reply is some eight megabytes, more than the system holds for a client that takes nothing.
    const std::string request = spotPacket(*phone.account, 1024);
    std::vector<RawClient> deaf;
    for (int client = 0; client < 10; ++client) deaf.emplace_back(port(), true).send(request);
    std::this_thread::sleep_for(1s);
    EXPECT_LT(timedLogin(), 1s);
}

TEST_F(SlowClients, HeavyPacketsOfSpotsDelayNoLogin) {
    // Some seven hundred drawings in all, which take seconds however many are made at once.
    constexpr int count = 8;
    std::vector<std::jthread> heavy;
    heavy.reserve(count);
    std::atomic<int> answered = 0;
    for (int client = 0; client < count; ++client) {
        heavy.emplace_back([&, request = spotPacket(*phone.account, 400 + client, 8)] {
            RawClient client(port());
            client.send(request);
            answered += client.status(Steady::now() + 60s) == 200;
        });
    }
    std::this_thread::sleep_for(100ms);
    EXPECT_LT(timedLogin(), 2s);
    heavy.clear();
    EXPECT_EQ(answered, count);
}

TEST_F(SlowClients, WrongPasswordsHoldUpNoOtherCall) {
    // A player for each client, so that each packet costs ten checks before the service stops checking its address.
    constexpr int count = 8;
    std::vector<std::string> packets;
    for (int client = 0; client < count; ++client) {
        const std::string email = "ada" + std::to_string(client) + "@posta.example";
        Phone player(context());
        ASSERT_EQ(player.signUp("Ada" + std::to_string(client), email), "");
        amf::Request request;
        for (int call = 1; call <= 16; ++call) {
            request.calls.push_back({std::string(destinations::user) + ".loginUserTemporaneo",
                                     "/" + std::to_string(call), toValues(email, "sbagliata", "")});
        }
        const Bytes packet = amf::encodeRequest(request);
        packets.push_back(postRequest(std::string(packet.begin(), packet.end())));
    }
    std::atomic<int> answered = 0;
    std::vector<std::jthread> guessers;
    for (const std::string& packet : packets) {
        guessers.emplace_back([&, packet] {
            RawClient client(port());
            client.send(packet);
            answered += client.status(Steady::now() + 60s) == 200;
        });
    }
    Steady::duration slowest{};
    while (answered < count) slowest = std::max(slowest, timedLogin());
    guessers.clear();
    EXPECT_LT(slowest, besideGuessers);
}

}  // namespace
}  // namespace quorvo
