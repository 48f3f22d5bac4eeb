/*
 * Starts the service as a separate process with little address space, then sends it many heavy
 * packets at once. Each client must still get an HTTP status, and the process must survive. The
 * root address printed by the program is what leads the test's devices and raw connections to it.
 */
#include <sys/resource.h>

#include <QProcess>
#include <thread>

#include "ServiceTest.h"
#include "loopback/RawClient.h"
#include "profile/Profile.h"

namespace quorvo {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

/// The service's own program, with its address space limited, so that the system refuses it memory under load.
struct LimitedService : ServiceTest {
    // 400 shifted by 20 bits is 419,430,400 bytes, or 400 MiB.
    static constexpr rlim_t addressSpace = rlim_t{400} << 20;

    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        GTEST_SKIP() << "the address sanitizer sets aside terabytes of address space for itself";
#endif
        // Runs in the child before the program is loaded, so the limit binds the service and not
        // the test.
        program.setChildProcessModifier([] {
            const rlimit limit{addressSpace, addressSpace};
            ::setrlimit(RLIMIT_AS, &limit);
        });
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QUORVO_SERVICE_PROGRAM, {"--data-dir", folder.filePath("limited"), "--port", "0"});
        ASSERT_TRUE(program.waitForReadyRead(30'000)) << "the service did not start";
        root = program.readLine().trimmed().toStdString();
        remotePort = portOf(root);
    }

    ~LimitedService() override {
        // Asks first and kills after ten seconds; the last wait lets the process end before its
        // QProcess is destroyed.
        if (program.state() == QProcess::NotRunning) return;
        program.terminate();
        if (!program.waitForFinished(10'000)) program.kill();
        program.waitForFinished();
    }

    ServiceContext remote() const {
        ServiceContext remote = context();
        remote.gatewayUrl = root + "weborb.aspx";
        remote.developerToken = profile::developerToken;
        remote.servicePassword = profile::servicePassword;
        return remote;
    }

    QProcess program;
    std::string root;
    int remotePort = 0;
};

TEST_F(LimitedService, EveryHeavyPacketGetsAStatusWhenMemoryRunsOutAndTheServiceGoesOn) {
    Phone device(remote());
    ASSERT_EQ(device.registerDevice(), "");
    const std::string heavy = spotPacket(*device.account, 1440);

    constexpr int count = 20;
    std::atomic<int> statuses = 0;
    std::vector<std::jthread> clients;
    const auto sent = Steady::now();
    for (int client = 0; client < count; ++client) {
        clients.emplace_back([&] {
            RawClient connection(remotePort);
            connection.send(heavy);
            // A status of 0 counts as no answer. The 30 seconds run from one common start, not
            // from each connection.
            statuses += connection.status(sent + 30s) != 0;
        });
    }
    // Destroying the threads joins them, so the count is final when it is read.
    clients.clear();
    EXPECT_EQ(statuses, count);
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_EQ(Phone(remote()).logIn("nessuno@posta.example"), "username_password_non_valida");
}

}  // namespace
}  // namespace quorvo
