/*
 * Runs QtHttp against small servers on loopback that play their part byte by byte. serve() starts
 * such a server and collects what arrives in received, while fetch() sends a request and turns the
 * event loop until it has ended. Client and server share one thread, so neither makes progress
 * unless events are processed. fetch() also checks for each request that its end is reported once
 * and not from within send.
 */
#include "net/QtHttp.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace quorvo {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Optional;

class QtHttpTest : public testing::Test {
protected:
    /// Listens on loopback; `respond` runs whenever a request has come in whole.
    std::string serve(QTcpServer& server, const std::function<void(QTcpSocket&)>& respond) {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        // The handler is copied into both connections because it runs long after serve has
        // returned.
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [this, &server, respond] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, respond] {
                received += socket->readAll().toStdString();
                // A request may come in several pieces. A POST counts as whole once it ends in
                // "ping", so posted bodies have to end that way; a GET ends with its blank line.
                // The kind is judged by the first request, since received keeps growing during a
                // test.
                if (received.ends_with(received.starts_with("POST") ? "ping" : "\r\n\r\n")) respond(*socket);
            });
        });
        // The scheme is left to the caller, who puts "http" or "https" in front. The system picks
        // a free port because listen names none.
        return "://127.0.0.1:" + std::to_string(server.serverPort()) + "/gate";
    }

    HttpResponse fetch(const HttpRequest& request) {
        std::vector<HttpResponse> ends;
        http.send(request, {owner, [&](const HttpResponse& response) { ends.push_back(response); }});
        EXPECT_TRUE(http.busy() && ends.empty());
        while (http.busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // One more round of events after the end would bring to light a second report of the same
        // request.
        QCoreApplication::processEvents();
        EXPECT_EQ(ends.size(), 1);
        return ends.at(0);
    }

    HttpResponse fetchFrom(const std::function<void(QTcpSocket&)>& respond) {
        QTcpServer server;
        return fetch({.url = "http" + serve(server, respond)});
    }

    // QCoreApplication keeps a reference to this number, so it is declared first and outlives the
    // application.
    int argc = 0;
    QCoreApplication application{argc, nullptr};
    // Follows the application, which must exist before networking starts and must outlast it. The
    // low limits keep the tests short: 1500 ms without a byte, and replies of up to 1000 bytes.
    QtHttp http{{.silence = 1500ms, .replyBytes = 1000}};
    Owner owner;
    std::string received;
};

TEST_F(QtHttpTest, PostsToLoopbackPastTheSystemProxy) {
    // Nothing is expected to listen on port 1, so a request that obeyed this proxy would fail.
    // Unsetting no_proxy makes sure that loopback is not exempt by the environment.
    qputenv("http_proxy", "http://127.0.0.1:1");
    qunsetenv("no_proxy");
    QTcpServer server;
    const auto pong = [](QTcpSocket& socket) { socket.write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\npong"); };
    // Large enough to arrive in several reads, which puts the check for the closing "ping" to
    // work.
    const std::string body = std::string(300'000, 'x') + "ping";
    const HttpResponse response =
        fetch({"http" + serve(server, pong), Bytes(body.begin(), body.end()), "application/x-amf"});
    EXPECT_TRUE(received.ends_with("\r\n\r\n" + body));
    EXPECT_EQ(response.failure, std::nullopt);
    EXPECT_EQ(response.body, (Bytes{'p', 'o', 'n', 'g'}));
    EXPECT_THAT(received, testing::StartsWith("POST /gate "));
    EXPECT_THAT(received, HasSubstr("application/x-amf"));
}

TEST_F(QtHttpTest, ABadReplyIsAFailureWithoutABody) {
    const std::pair<std::string, std::string> cases[] = {
        {"HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\nno", "500"},
        {"HTTP/1.1 304 Not Modified\r\n\r\n", "304"},
        {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", "closed"},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(1001, 'x'), "too large"},
    };
    for (const auto& [reply, reason] : cases) {
        const HttpResponse response = fetchFrom([text = reply](QTcpSocket& socket) {
            socket.write(text.c_str());
            socket.disconnectFromHost();
        });
        EXPECT_THAT(response.failure, Optional(HasSubstr(reason))) << reply;
        EXPECT_TRUE(response.body.empty());
    }
}

TEST_F(QtHttpTest, APostThatGetsNoAnswerIsNotSentAgain) {
    QTcpServer server;
    int posts = 0;
    const std::string url = "http" + serve(server, [&](QTcpSocket& socket) {
                                ++posts;
                                // The connection closes without a byte of reply. The service may
                                // have acted on the POST already, so sending it again could do the
                                // work twice.
                                socket.disconnectFromHost();
                            });
    EXPECT_TRUE(fetch({url, Bytes{'p', 'i', 'n', 'g'}, "text/plain"}).failure);
    EXPECT_EQ(posts, 1);
}

TEST_F(QtHttpTest, RefusesOtherSchemesAndReportsNoConnection) {
    // The last address has a permitted scheme but no listener. The refused ones also pass through
    // fetch, so their failure too has to arrive after send has returned.
    for (const char* url : {"file:///etc/passwd", "data:text/plain,x", "/etc/passwd", "", "http://127.0.0.1:1/"}) {
        EXPECT_TRUE(fetch({.url = url}).failure) << url;
    }
}

TEST_F(QtHttpTest, SilenceEndsARequestButSlownessDoesNot) {
    EXPECT_THAT(fetchFrom([](QTcpSocket&) {}).failure, Optional(HasSubstr("in time")));

    const HttpResponse slow = fetchFrom([](QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n");
        // Ten bytes at intervals of 200 ms take 2000 ms, longer than the 1500 ms allowed for
        // silence, yet no gap comes near that limit. A cap on the total time would fail here.
        for (int i = 1; i <= 10; ++i) QTimer::singleShot(i * 200ms, &socket, [&socket] { socket.write("x"); });
    });
    EXPECT_EQ(slow.body.size(), 10);
}

TEST_F(QtHttpTest, SendsNothingToAServerWithAnUntrustedCertificate) {
    const QTemporaryDir folder;
    QFile key(folder.filePath("key.pem"));
    const QString certificate = folder.filePath("certificate.pem");
    QProcess openssl;
    // The certificate names the very address that is called, so the one thing it lacks is a
    // trusted issuer. The test needs the openssl program on the path.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-addext",
                              "subjectAltName=IP:127.0.0.1", "-keyout", key.fileName(), "-out", certificate});
    ASSERT_TRUE(openssl.waitForFinished() && key.open(QIODevice::ReadOnly));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate::fromPath(certificate).at(0));
    tls.setPrivateKey(QSslKey(&key, QSsl::Rsa));
    // The server asks the client for no certificate, so the handshake can fail only over the
    // server's own.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer server;
    server.setSslConfiguration(tls);

    // With the usual patience: loading the system's certificates can take a while.
    QtHttp patient;
    std::optional<std::string> failure;
    patient.send({.url = "https" + serve(server, [](QTcpSocket& socket) { socket.close(); })},
                 {owner, [&](const HttpResponse& response) { failure = response.failure; }});
    while (patient.busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_THAT(failure, Optional(HasSubstr("SSL handshake failed")));
    // No byte of the request has been read by the server, so the refusal came before anything was
    // sent.
    EXPECT_EQ(received, "");
}

TEST_F(QtHttpTest, GoesQuietlyWithRequestsUnderWay) {
    QTcpServer server;
    const std::string url = "http" + serve(server, [](QTcpSocket&) {});
    {
        // Destroyed at the end of this block with one request unanswered and one refusal yet to be
        // reported. The owner lives on, so it is the end of QtHttp itself that has to silence
        // both, during destruction and in the events processed afterwards.
        QtHttp doomed;
        for (const std::string& address : {url, std::string("file:x")}) {
            doomed.send({.url = address}, {owner, [](const HttpResponse&) { FAIL(); }});
        }
    }
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace quorvo
