// What the rules of names cost a registration: the check of each text, and the search for a lookalike among the
// nicknames held.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "amf/Value.h"
#include "service/operations/TextLimits.h"
#include "service/storage/Database.h"
#include "service/storage/Nicknames.h"

namespace quorvo {
namespace {

std::string repeated(std::string_view text, std::size_t times) {
    std::string result;
    for (std::size_t time = 0; time < times; ++time) result += text;
    return result;
}

/// Names of the longest kind, of 100 characters, that pass every rule; and a nickname, of 201.
const std::string longName = repeated("Barbagianni ", 9).substr(0, 100);
const std::string manyMarks = repeated("e\u0300\u0301\u0302\u0303", 20);
const std::string manyEmoji = repeated("\U0001F469\U0001F3FD\u200D\U0001F4BB", 25);
const std::string longNickname = repeated("Barbagianni ", 17).substr(0, 201);
const std::string nicknameOfMarks = repeated("e\u0300\u0301\u0302\u0303", 40);

/// The check of a first name, which the rules of a nickname share.
void fits(benchmark::State& state, const std::string& name) {
    const amf::Value text{name};
    for (auto _ : state) {
        if (!service::textsFit(text, TextKind::Name)) state.SkipWithError("refused");
    }
}

BENCHMARK_CAPTURE(fits, long, longName)->Name("names/fits/long")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fits, marks, manyMarks)->Name("names/fits/marks")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fits, emoji, manyEmoji)->Name("names/fits/emoji")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fits, one_emoji, std::string("Gufa \U0001F469\U0001F3FD\u200D\U0001F4BB"))
    ->Name("names/fits/one_emoji")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fits, short, std::string("Barbagianni"))->Name("names/fits/short")->Unit(benchmark::kMicrosecond);

/// A file whose accounts hold as many nicknames as the benchmark's argument.
struct Accounts {
    explicit Accounts(std::int64_t count) {
        std::filesystem::remove(file);
        database.emplace(file);
        service::Database::Transaction writing(*database);
        for (std::int64_t row = 0; row < count; ++row) {
            const std::string nickname = "Giocatore " + std::to_string(row);
            database->run("INSERT INTO accounts (id, nickname, nickname_key, created) VALUES (?, ?, ?, 0)",
                          std::to_string(row), nickname, nickname);
        }
        writing.commit();
    }
    ~Accounts() {
        database.reset();
        std::filesystem::remove(file);
    }

    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quorvo-names-bench-" + std::to_string(getpid()) + ".sqlite");
    std::optional<service::Database> database;
};

/// A registration's search beside the held nicknames, once the index is read; with `first`, the first of a start,
/// which reads it.
void taken(benchmark::State& state, bool first, const std::string& nickname) {
    Accounts accounts(state.range(0));
    std::optional<service::Nicknames> nicknames(std::in_place);
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            nicknames.emplace();
            state.ResumeTiming();
        }
        if (nicknames->heldByAnother(*accounts.database, nickname, "nuovo")) state.SkipWithError("taken");
    }
}

BENCHMARK_CAPTURE(taken, later, false, longNickname)
    ->Name("names/taken/later")
    ->Arg(10'000)
    ->Arg(40'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(taken, marks, false, nicknameOfMarks)
    ->Name("names/taken/marks")
    ->Arg(10'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(taken, first, true, std::string("Barbagianni"))
    ->Name("names/taken/first")
    ->Arg(10'000)
    ->Arg(40'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace quorvo
