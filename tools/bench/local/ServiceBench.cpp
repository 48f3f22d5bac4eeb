// The app waits for its local service at every start.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <optional>

#include "service/LocalService.h"

namespace quorvo {
namespace {

void start(benchmark::State& state, bool first) {
    const auto folder = std::filesystem::temp_directory_path() / ("quorvo-service-bench-" + std::to_string(getpid()));
    const LocalService::Settings settings{.dataDir = folder, .questionsDir = folder};
    // A start before the loop, so that even the first timed pass of later_start follows an earlier
    // one on the same folder.
    std::optional<LocalService> service(settings);
    while (state.KeepRunning()) {
        state.PauseTiming();
        // The old service goes before its folder does, and while the timer is paused, so its
        // shutdown is not measured.
        service.reset();
        if (first) std::filesystem::remove_all(folder);
        state.ResumeTiming();
        service.emplace(settings);
    }
    service.reset();
    std::filesystem::remove_all(folder);
}

// Real time also counts what the start spends waiting, which processor time would leave out.
BENCHMARK_CAPTURE(start, first, true)->Name("service/first_start")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(start, later, false)->Name("service/later_start")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quorvo
