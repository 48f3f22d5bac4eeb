// quorvo-service: the local service by itself, until it is interrupted.

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <QStandardPaths>
#include <charconv>
#include <csignal>
#include <iostream>
#include <span>

#include "profile/Profile.h"
#include "service/LocalService.h"

namespace {

/// Enough for the deepest call of the service: a drawing, or a query of the database.
constexpr std::size_t threadStack = std::size_t{1} << 21;

bool readPort(std::string_view text, int& port) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    return error == std::errc() && end == text.end() && port >= 0 && port <= 65535;
}

/// Names a bad option on standard error, and returns false.
bool readOptions(std::span<char*> arguments, quorvo::LocalService::Settings& settings) {
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        const std::string_view option = arguments[index];
        const std::string_view value = index + 1 < arguments.size() ? arguments[index + 1] : "";
        if (option == "--data-dir" && !value.empty()) {
            settings.dataDir = value;
        } else if (option != "--port" || !readPort(value, settings.port)) {
            std::cerr << "quorvo-service: bad option " << option << "; the options are --data-dir DIR and --port N\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    quorvo::LocalService::Settings settings{.developerToken = std::string(quorvo::profile::developerToken),
                                            .servicePassword = std::string(quorvo::profile::servicePassword)};
    if (!readOptions(std::span(argv, argc).subspan(1), settings)) return 2;

    // The service's threads need far less stack than the system's default of some megabytes each, and an address
    // space that is limited then leaves that much more for the replies and the drawings.
    pthread_attr_t threads;
    if (pthread_attr_init(&threads) == 0) {
        pthread_attr_setstacksize(&threads, threadStack);
        pthread_setattr_default_np(&threads);
        pthread_attr_destroy(&threads);
    }

    // Each thread's own heap would set aside 64 MB of address space however little it holds. Where that space is
    // limited, every thread takes from the one heap instead.
    rlimit space{};
    if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY) mallopt(M_ARENA_MAX, 1);

    // Blocked before any thread starts, so that they all leave these signals to the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // The pictures need Qt's fonts, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (settings.dataDir.empty()) {
        settings.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    }
    try {
        const quorvo::LocalService service(settings);
        std::cout << service.root() << std::endl;
        int ending = 0;
        sigwait(&endings, &ending);
    } catch (const std::exception& failure) {
        std::cerr << "quorvo-service: " << failure.what() << '\n';
        return 1;
    }
}
