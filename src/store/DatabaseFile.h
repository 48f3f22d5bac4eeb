#pragma once

#include <functional>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "store/CredentialKeeper.h"
#include "store/QuorvoMobileDB.h"

namespace quorvo {

/// The working database and the seed, and the files they come from. No failure of a file leaves this class.
class DatabaseFile {
public:
    struct Folders {
        /// Where "DaduQuorvo/" lives.
        std::string data;
        /// Where the seed lies.
        std::string install;
    };

    /// Touches no file yet. `firstFailedWrite` is told when the file cannot be written for the first time in the
    /// run; the player hears of it once, however often the writes fail after it.
    DatabaseFile(Files& files, CredentialStore& credentials, const Clock& clock, const Folders& folders,
                 std::function<void()> firstFailedWrite = {});

    /// Reads the seed and the working database, with its credentials and all its lists, and writes it back. A missing
    /// file gives a new database; so does an unreadable one, which is moved aside and logged.
    void loadORGenerateDatabaseMobile();
    /// Replaces the working database by a new one, and writes nothing.
    void inizializeDatabase();
    /// Writes the whole database. False, and logged, when something could not be saved; the file is whole either way,
    /// and the database in memory keeps everything, for the next write that succeeds.
    bool flushDatabase();

    QuorvoMobileDB& myDatabase() const { return *myDatabase_; }
    /// The seed's first thousand questions, all marked seen; null when there is no readable seed.
    QuorvoMobileDB* myDatabaseMaster() const { return myDatabaseMaster_.get(); }
    /// True while a write is under way.
    bool flushDatabaseStatus() const { return writing_; }
    /// True when the device has an account whose token the protected storage did not give up. The empty token then
    /// does not mean "no account", and registering the device again would replace the player's.
    bool credentialsUnknown() const;

    const std::string myFile;
    const std::string myFileMaster;
    const std::string myFileLog;

private:
    void loadSeed();
    void loadWorkingFile();
    void giveUpOn(std::string_view errorName, const std::exception& error);
    bool moveAside();
    bool writeWorkingFile();

    Files& files_;
    CredentialKeeper credentials_;
    Ref<QuorvoMobileDB> myDatabase_ = QuorvoMobileDB::makeNew();
    Ref<QuorvoMobileDB> myDatabaseMaster_;
    std::function<void()> firstFailedWrite_;
    bool writing_ = false;
    bool writeHasFailed_ = false;
    /// An unreadable file is still in the working file's place, and must not be overwritten.
    bool unreadableInPlace_ = false;
};

}  // namespace quorvo
