/*
 * Runs quorvo-service as a child process on a temporary data directory and learns its port from
 * the URL on the first line it prints. The constructor returns once that line is read, so port()
 * is ready to use from then on.
 */
#include "ServiceProcess.h"

#include <sys/resource.h>

#include <QUrl>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace quorvo {

ServiceProcess::ServiceProcess(std::size_t addressSpaceMegabytes) {
    // Resolved from the running binary, so the working directory does not matter.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("quorvo-service");
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (addressSpaceMegabytes > 0) {
        // Runs in the child before the program is loaded, so the limit leaves this process alone.
        // 512 megabytes become 512 << 20 = 536870912 bytes.
        process_.setChildProcessModifier([addressSpaceMegabytes] {
            const rlim_t bytes = addressSpaceMegabytes << 20;
            const rlimit limit{bytes, bytes};
            ::setrlimit(RLIMIT_AS, &limit);
        });
    }
    process_.start(QString::fromStdString(program.string()), {"--data-dir", data_.path(), "--port", "0"});
    // The program prints its root once it listens.
    if (!process_.waitForReadyRead(30'000)) throw std::runtime_error("the service did not start");
    port_ = QUrl(QString::fromUtf8(process_.readLine().trimmed())).port();
    if (port_ <= 0) throw std::runtime_error("the service printed no root");
}

ServiceProcess::~ServiceProcess() {
    // A polite request first, and force after 30 seconds.
    process_.terminate();
    if (!process_.waitForFinished(30'000)) process_.kill();
    process_.waitForFinished();
}

double ServiceProcess::megabytes(const char* field) const {
    std::ifstream status("/proc/" + std::to_string(process_.processId()) + "/status");
    const std::string wanted = std::string(field) + ":";
    for (std::string name; status >> name;) {
        double kilobytes = 0;
        // The kernel gives kilobytes: "VmRSS: 20480 kB" returns 20. A field that is not found
        // returns 0.
        if (name == wanted && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

}  // namespace quorvo
