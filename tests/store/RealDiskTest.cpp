/*
 * Writes the database through real system calls and checks that an interrupted or failed write
 * leaves a whole file behind. The fixture gives each test a fresh folder and fills versions with
 * pictures made from the version number, so a file mixed from two versions is noticed when it is
 * read back.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "api/Codec.h"
#include "platform/Log.h"
#include "platform/posix/PosixFiles.h"
#include "store/DatabaseFile.h"
#include "support/fakes/MemoryCredentialStore.h"

namespace quorvo {
namespace {

class RealDisk : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mkdtemp(folder.data()));
        // Built here and not as a plain member, because mkdtemp has just replaced the X's in the
        // folder's name.
        file.emplace(files, keys, clock, DatabaseFile::Folders{folder, folder});
        file->loadORGenerateDatabaseMobile();
    }
    void TearDown() override {
        setLogSink(formerSink);
        std::filesystem::remove_all(folder);
    }

    /// Every picture tells the version that it belongs to.
    bool writeVersion(int version, int pictures = 20) {
        QuorvoMobileDB& db = file->myDatabase();
        db.resync_version = version;
        db.myADV = {};
        for (int i = 0; i < pictures; ++i)
            db.myADV.push_back(makeRef<i_ADVSpot>({.ImageRaw = makeBlob(picture(version))}));
        return file->flushDatabase();
    }
    int versionOnDisk() {
        const auto db = decodeRecord<QuorvoMobileDB>(files.read(file->myFile).value(), databaseTypes());
        for (const auto& spot : db->myADV) EXPECT_TRUE(*spot->ImageRaw == picture(db->resync_version));
        return db->resync_version;
    }
    // The number is cut to one byte, so versions 256 apart look alike, but neighbouring ones
    // always differ.
    static Bytes picture(int version) { return Bytes(20'000, static_cast<std::uint8_t>(version)); }

    LogSink formerSink = setLogSink({});
    std::string folder = testing::TempDir() + "quorvo-XXXXXX";
    PosixFiles files;
    MemoryCredentialStore keys;
    SimulatedClock clock;
    std::optional<DatabaseFile> file;
};

TEST_F(RealDisk, KilledAtRandomMomentsTheFileIsTheOldOrTheNew) {
    SeededRandom random(3);
    for (int round = 0; round < 40; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // A version is reported after its flush has succeeded, so whatever the parent hears
            // must already be in the file.
            for (int version = 0; writeVersion(version) && write(pipeEnds[1], &version, sizeof version) > 0;) ++version;
            // Leaves without running the parent's test teardown, which would delete the shared
            // folder.
            _exit(1);
        }
        // While the parent held this end open, reading would never reach the end of the pipe and
        // the loop below would hang.
        close(pipeEnds[1]);
        int confirmed = -1;
        const auto hear = [&] { return read(pipeEnds[0], &confirmed, sizeof confirmed) > 0; };
        // Waits for version 0 of this round, so that the file of the round before cannot be
        // mistaken for it.
        EXPECT_TRUE(hear());
        usleep(static_cast<useconds_t>(random.next() * 8000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (hear()) {
        }
        close(pipeEnds[0]);

        const int version = versionOnDisk();
        // The kill may fall between the flush and the report, which leaves the file one version
        // ahead.
        EXPECT_TRUE(version == confirmed || version == confirmed + 1) << version << " after " << confirmed;
    }
}

TEST_F(RealDisk, AFullDiskLeavesTheOldFileWhole) {
    // More pieces than the system takes in one call.
    ASSERT_TRUE(writeVersion(1, 600));
    rlimit former{};
    getrlimit(RLIMIT_FSIZE, &former);
    // Twenty pictures of 20,000 bytes need 400,000, so the write fails partway. The hard limit
    // stays as it was, or the soft one could not be raised again.
    const rlimit small{100'000, former.rlim_max};
    // By default this signal ends the process; ignored, it lets the write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = writeVersion(2);
    setrlimit(RLIMIT_FSIZE, &former);

    EXPECT_FALSE(written);
    EXPECT_EQ(versionOnDisk(), 1);
    EXPECT_FALSE(files.exists(file->myFile + ".tmp"));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file->myFile).permissions(), perms::owner_read | perms::owner_write);
}

}  // namespace
}  // namespace quorvo
