/*
 * Launches a program as a separate process, times it until a given text shows up in its log, notes
 * its memory and kills it. The benchmarks differ only in the program, the text and the number of
 * runs.
 */
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>

#include "Resident.h"
#include "platform/Clock.h"

namespace quorvo {
namespace {

/// From the start of the process to a line of its log. The app's is a later start, on its own files.
void startUntil(benchmark::State& state, const char* program, const char* line) {
    // One folder serves all the starts of a benchmark, so each finds what the former left.
    const QTemporaryDir data;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The programs are expected in the same folder as the running benchmark.
    const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);

    const auto start = [&] {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setReadChannel(QProcess::StandardError);
        // Begun before `start`, so creating the process counts too.
        const SystemClock clock;
        process.start(path.c_str(), {"--size", "1080x1920", "--data-dir", data.path()});
        // The log is gathered across reads, so a text that arrives in two parts is still found.
        for (QByteArray log; !log.contains(line); log += process.readAll()) {
            // False when the process ends or nothing comes before the timeout.
            if (process.waitForReadyRead()) continue;
            state.SkipWithError("the program never got there");
            break;
        }
        const double seconds = clock.elapsedMs() / 1000;
        // Long enough for what was just built to be drawn.
        process.waitForFinished(200);
        // Read while the process still lives; each run overwrites it, so the last one is reported.
        state.counters["resident_MB"] = residentMegabytes(std::to_string(process.processId()));
        process.kill();
        // Waits for the end, so that two processes never share the folder.
        process.waitForFinished();
        return seconds;
    };
    // Not counted: it creates the files that later starts find.
    start();
    for ([[maybe_unused]] const auto iteration : state) state.SetIterationTime(start());
}

void asStart(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(startUntil, app, "quorvo-mobile", "first frame")->Name("start/first_frame")->Apply(asStart);
BENCHMARK_CAPTURE(startUntil, empty, "quorvo-empty-window", "first frame")->Name("start/empty_window")->Apply(asStart);
BENCHMARK_CAPTURE(startUntil, home, "quorvo-mobile", "page view DashBoard")
    ->Name("memory/home")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvo
