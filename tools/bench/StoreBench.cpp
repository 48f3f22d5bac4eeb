// The app writes the whole database after every answer, so these are felt.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "amf/Writer.h"
#include "api/Codec.h"
#include "platform/Log.h"
#include "platform/posix/PosixFiles.h"
#include "store/DatabaseFile.h"

namespace quorvo {
namespace {

/// With five options, and texts of a usual length that never repeat.
Ref<i_Domanda> sampleQuestion(int number) {
    // Number 7 gives "100007". Up to 899,999 the tag keeps six digits, so the questions match in
    // size and each Id has 24 characters.
    const std::string tag = std::to_string(100'000 + number);
    auto question = makeRef<i_Domanda>({.Id = "5f0c2a9be1d4470a3c" + tag,
                                        .creazione_domanda = Instant{number},
                                        .liv_diff = 1.0 + number % 4,
                                        .tempo_domanda = 12});
    question->markSeen();
    question->inc_DomandaTesto = {makeRef<i_DomandaTesto>(
        {.traduzioni = localised("Quale di queste città si trova lungo il fiume numero " + tag + "?")})};
    for (int option = 0; option < 5; ++option) {
        question->inc_DomandaRisposte.push_back(
            makeRef<i_DomandaRisposte>({.tipologia_risposta = 1.0 * option,
                                        .traduzioni = localised("Risposta " + tag + "/" + std::to_string(option))}));
    }
    question->parola_chiave_esclusione = localised("fiume " + tag);
    return question;
}

Ref<QuorvoMobileDB> archiveOf(int questions) {
    auto database = QuorvoMobileDB::makeNew();
    for (int i = 0; i < questions; ++i) database->myDomande.push_back(sampleQuestion(i));
    return database;
}

// Accepts everything and keeps nothing, so a real credential storage adds nothing to the times.
struct NoCredentials final : CredentialStore {
    std::optional<Credentials> read() override { return Credentials(); }
    bool write(const Credentials&) override { return true; }
};

/// A well-used database on the real disk: 2,000 questions and 20 MB of pictures.
struct LargeDatabase {
    LargeDatabase() {
        file.myDatabase() = *archiveOf(2000);
        const auto gallery = makeRef<i_Gallery>();
        // 200 pictures of 100,000 bytes, each filled with its own number so that no two are equal.
        for (int i = 0; i < 200; ++i)
            gallery->imageList.push_back(makeRef<i_GalleryImage>({.raw = makeBlob(Bytes(100'000, i))}));
        file.myDatabase().myGallery = {gallery};
        // Puts the file on disk before any timing; `rawWrite` reads it back to learn what to
        // write.
        file.flushDatabase();
    }
    ~LargeDatabase() {
        setLogSink(formerSink);
        std::filesystem::remove_all(folder);
    }

    // Members are built in the order of their declaration, so the log is silent before
    // `DatabaseFile` is made.
    LogSink formerSink = setLogSink({});
    // The process id keeps two runs at the same time out of each other's folder.
    std::string folder = std::filesystem::temp_directory_path() / ("quorvo-bench-" + std::to_string(getpid()));
    PosixFiles files;
    NoCredentials credentials;
    // Must stay last: its initialiser uses the three members above, and it is also destroyed
    // before them.
    DatabaseFile file{files, credentials, SimulatedClock(), {folder, folder}};
};

/// As a write does it: into pieces, which go to the disk without being joined.
void encode(benchmark::State& state) {
    // Built once outside the loop, so only the conversion and the encoding are timed.
    const auto database = archiveOf(1000);
    while (state.KeepRunning()) {
        amf::Output output;
        amf::Writer(output, amf::Secrets::Blanked).write(toValue(database));
        benchmark::DoNotOptimize(output.pieces());
    }
}

/// Freeing what was decoded is counted too.
void decode(benchmark::State& state) {
    const Bytes bytes = encodeRecord(archiveOf(1000));
    while (state.KeepRunning()) benchmark::DoNotOptimize(decodeRecord<QuorvoMobileDB>(bytes, databaseTypes()));
}

void flush(benchmark::State& state) {
    LargeDatabase large;
    while (state.KeepRunning()) {
        // A failed write could be quicker than a good one, so it is reported as an error and not
        // as a time.
        if (!large.file.flushDatabase()) state.SkipWithError("the write failed");
    }
}

/// The least that any safe write of the same bytes must do.
void rawWrite(benchmark::State& state) {
    LargeDatabase large;
    // The very bytes that `flushDatabase` wrote, which makes the two figures comparable.
    const Bytes bytes = large.files.read(large.file.myFile).value();
    // Beside the real file, because `rename` works only within one file system.
    const std::string temporary = large.file.myFile + ".raw";
    while (state.KeepRunning()) {
        // The rename at the end of each pass takes the temporary file away, so it is created anew
        // each time.
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // A failed `open` gives -1, on which `write` fails as well, so this one flag covers
        // opening, a short write and the sync.
        const bool written = write(fd, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(fd) == 0;
        close(fd);
        // The rename is tried only when all the bytes have been synced, so a partial file never
        // replaces the database.
        if (!written || rename(temporary.c_str(), large.file.myFile.c_str()) != 0)
            state.SkipWithError("the write failed");
    }
}

BENCHMARK(encode)->Name("store/encode")->Unit(benchmark::kMillisecond);
BENCHMARK(decode)->Name("store/decode")->Unit(benchmark::kMillisecond);
// Wall-clock time, because waiting for the disk uses hardly any processor time and would otherwise
// go unseen.
BENCHMARK(flush)->Name("store/write")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(rawWrite)->Name("store/raw_write")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quorvo
