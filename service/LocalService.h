#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Clock.h"

namespace quorvo {

/// The game service, answering on a loopback port from threads of its own for as long as this object lives.
/// It draws its pictures with Qt, so a QGuiApplication must outlive it.
class LocalService {
public:
    struct Settings {
        /// Where the service keeps its database; made if need be.
        std::filesystem::path dataDir;
        /// The question files; when empty, the folder "questions" beside the program, where the build puts them.
        std::filesystem::path questionsDir;
        /// 0 takes any free port.
        int port = 0;
        std::string developerToken;
        std::string servicePassword;
        /// The calendar; called on the service's threads.
        std::function<Instant()> now = [] { return SystemClock().now(); };
    };

    /// Throws std::runtime_error when the database cannot be opened or the port is taken.
    explicit LocalService(const Settings& settings);
    /// Cuts the open connections and waits only for the calls being computed.
    ~LocalService();

    /// The web root, such as "http://127.0.0.1:40123/".
    std::string root() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace quorvo
