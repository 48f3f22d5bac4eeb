#pragma once

#include <functional>
#include <string_view>

namespace quorvo {

/// Writes one line to the debug log. Never hand it a token or a password.
void trace(std::string_view line);

/// Where the log goes; standard error until this is called. An empty sink drops the lines. Returns the former sink.
using LogSink = std::function<void(std::string_view)>;
LogSink setLogSink(LogSink sink);

}  // namespace quorvo
