/*
 * Passes debug lines to a single sink shared by the whole process.
 */
#include "platform/Log.h"

#include <cstdio>
#include <utility>

namespace quorvo {

namespace {

LogSink& currentSink() {
    // Made on first use, so static constructors elsewhere may already trace.
    static LogSink sink = [](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    };
    return sink;
}

}  // namespace

void trace(std::string_view line) {
    if (currentSink()) currentSink()(line);
}

LogSink setLogSink(LogSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

}  // namespace quorvo
