// quorvo-service: the local service by itself, until it is interrupted.

#include <QGuiApplication>
#include <QStandardPaths>
#include <charconv>
#include <csignal>
#include <iostream>
#include <span>

#include "profile/Profile.h"
#include "service/LocalService.h"

namespace {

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
