/*
 * Speaks raw HTTP to the fixture's port, so that malformed and half-sent requests can be tried as
 * well as good ones. Each exchange uses a new RawClient and judges the status line or the interim
 * reply, not the packet inside.
 */
#include "ServiceTest.h"
#include "amf/Remoting.h"
#include "api/Destinations.h"
#include "loopback/RawClient.h"

namespace quorvo {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

using Http = ServiceTest;

TEST_F(Http, ARequestThatCannotBeTakenGetsItsStatusWhole) {
    // The first path fails by its length alone: it has over 300 bytes, and HostileClientTest gets
    // 200 at 256 and 414 at 257.
    const std::pair<std::string, int> cases[] = {
        {"GET /media/photo/localilogo/" + std::string(300, 'a') + "_250.jpeg HTTP/1.1\r\nHost: x\r\n\r\n", 414},
        {"GET /" + std::string(20'000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", 414},
        {"GET /service.sqlite HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        {"GET /weborb.aspx HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        {"GET /tiles/99/0/0.png HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        {"GET /media/photo/localilogo/nessuno_250.jpeg HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        {"BREW /weborb.aspx HTTP/1.1\r\nHost: x\r\n\r\n", 400},
        {postRequest("not a packet"), 400},
        // Answered at the head.
        {postRequest(std::string(2 << 20, 'x')), 413},
        {"POST /weborb.aspx HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nping\r\n0\r\n\r\n", 501},
    };
    for (const auto& [request, status] : cases) {
        RawClient client(port());
        client.send(request);
        EXPECT_EQ(client.status(Steady::now() + 5s), status) << request.substr(0, 60);
    }
}

TEST_F(Http, AClientThatWaitsToBeToldToGoOnIsTold) {
    const Bytes packet = amf::encodeRequest({{},
                                             {{std::string(destinations::user) + ".loginUserTemporaneo", "/1",
                                               toValues("nessuno@posta.example", "segretissima", "")}}});
    const std::string request = postRequest(std::string(packet.begin(), packet.end()), "Expect: 100-continue\r\n");
    // The 4 takes in the blank line, so the first send ends exactly where the body starts.
    const std::size_t headSize = request.find("\r\n\r\n") + 4;

    RawClient client(port());
    client.send(request.substr(0, headSize));
    // The connection stays open, so this reads until its 500 ms are up; equality also shows that
    // no final reply came before the body.
    EXPECT_EQ(client.readToEnd(Steady::now() + 500ms), "HTTP/1.1 100 Continue\r\n\r\n");
    client.send(request.substr(headSize));
    EXPECT_EQ(client.status(Steady::now() + 5s), 200);
}

}  // namespace
}  // namespace quorvo
