#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/Clock.h"
#include "platform/display/Geometry.h"

namespace quorvo {

/// What phone the desktop stands for.
struct Options {
    std::optional<Size> size;
    int dpi = 160;
    /// When given, the credentials stay there too.
    std::optional<std::filesystem::path> dataDir;
    /// When given, no service is started.
    std::string serviceRoot;
    /// These two are the driver's.
    std::optional<std::uint64_t> seed;
    std::optional<Instant> date;
    /// For tests: where the seed and the texts are looked for, if not beside the program.
    std::optional<std::filesystem::path> installDir;
};

/// Its text names the option.
class BadOption : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Program { App, Driver };

/// `arguments` are those after the program's name.
Options parseOptions(std::span<const char* const> arguments, Program program);

}  // namespace quorvo
