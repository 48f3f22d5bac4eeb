/*
 * Loads the seed and the working database into memory and writes the working one back whole, with
 * its secrets kept apart in the credential storage. Loading has a fixed order: seed, credentials,
 * working file, then a first write. Exceptions from reading, encoding and replacing files end here
 * as log lines and return values. A working file that cannot be read is renamed before anything is
 * written in its place, and `unreadableInPlace_` carries a failed rename over to later writes.
 */
#include "store/DatabaseFile.h"

#include <utility>

#include "amf/Writer.h"
#include "api/Codec.h"
#include "platform/Log.h"

namespace quorvo {

namespace {

constexpr std::size_t kSeedQuestions = 1000;

std::string logName(const Clock& clock) {
    const LocalTime now = toLocalTime(clock.now());
    return "logs_" + std::to_string(now.hour) + "_" + std::to_string(now.millisecond) + ".txt";
}

/// Null when there is no such file.
Ref<QuorvoMobileDB> readDatabase(Files& files, const std::string& path) {
    const std::optional<Bytes> bytes = files.read(path);
    return bytes ? decodeRecord<QuorvoMobileDB>(*bytes, databaseTypes()) : nullptr;
}

// The value is encoded in full before the file is replaced, so an encoding error leaves the old
// file as it was. Secrets go out blanked, which is why loading has to put them back from the
// credential storage.
bool writeValue(Files& files, const std::string& path, const amf::Value& value) {
    try {
        amf::Output output;
        amf::Writer(output, amf::Secrets::Blanked).write(value);
        replaceFile(files, path, output.pieces());
        return true;
    } catch (const std::exception& error) {
        trace(std::string("Write failed: ") + error.what());
        return false;
    }
}

}  // namespace

DatabaseFile::DatabaseFile(Files& files, CredentialStore& credentials, const Clock& clock, const Folders& folders,
                           std::function<void()> firstFailedWrite)
    : myFile(folders.data + "/DaduQuorvo/QuorvoDB_114_008.txt"),
      myFileMaster(folders.install + "/QuorvoDB_master.txt"),
      myFileLog(folders.data + "/DaduQuorvo/" + logName(clock)),
      files_(files),
      credentials_(credentials),
      firstFailedWrite_(std::move(firstFailedWrite)) {}

void DatabaseFile::loadORGenerateDatabaseMobile() {
    loadSeed();
    // Has to precede `loadWorkingFile`, which restores the secrets from what is read here.
    credentials_.read();
    loadWorkingFile();
    flushDatabase();
}

void DatabaseFile::inizializeDatabase() {
    myDatabase_ = QuorvoMobileDB::makeNew();
}

bool DatabaseFile::flushDatabase() {
    if (writing_) {
        trace("   database bloccato");
        return false;
    }
    writing_ = true;
    // The file is written even when the credentials could not be stored; either failure makes the
    // result false.
    const bool credentialsSaved = credentials_.save(*myDatabase_);
    const bool fileWritten = writeWorkingFile();
    // Cleared before the callback runs, so a flush made from inside it is not turned away.
    // `writeHasFailed_` is set by then too, so a failure of that inner flush does not call back
    // again.
    writing_ = false;
    if (fileWritten) {
        trace("   database salvato");
    } else if (!std::exchange(writeHasFailed_, true) && firstFailedWrite_) {
        // A full memory stays full for a while: every answer would bring the same news again.
        firstFailedWrite_();
    }
    return credentialsSaved && fileWritten;
}

bool DatabaseFile::credentialsUnknown() const {
    return !credentials_.known() && myDatabase_->myUser && orEmpty(myDatabase_->token).empty();
}

void DatabaseFile::loadSeed() {
    try {
        myDatabaseMaster_ = readDatabase(files_, myFileMaster);
    } catch (const std::exception& error) {
        trace(error.what());
    }
    if (!myDatabaseMaster_) return trace("Errore apertura database master");

    // The cut and the marks change the seed in memory alone; no write here goes to `myFileMaster`.
    auto& questions = myDatabaseMaster_->myDomande.items();
    if (questions.size() > kSeedQuestions) questions.resize(kSeedQuestions);
    for (const auto& question : questions) question->markSeen();
}

void DatabaseFile::loadWorkingFile() {
    inizializeDatabase();
    try {
        // The decoded database stays local until its lists and secrets are in place. If a step
        // throws, `myDatabase_` is still the new one made above.
        Ref<QuorvoMobileDB> stored = readDatabase(files_, myFile);
        if (!stored) return;
        stored->ensureLists();
        credentials_.restore(*stored);
        myDatabase_ = std::move(stored);
    } catch (const amf::Error& error) {
        // Handlers are tried in order, so the narrower type has to stand before `std::exception`.
        giveUpOn("FormatError", error);
    } catch (const std::exception& error) {
        giveUpOn("IOError", error);
    }
}

void DatabaseFile::giveUpOn(std::string_view errorName, const std::exception& error) {
    trace("ERROR EOF " + std::string(errorName) + " " + error.what());
    unreadableInPlace_ = !moveAside();
    writeValue(files_, myFileLog, toValue(std::string(errorName) + "_" + error.what()));
}

bool DatabaseFile::moveAside() {
    try {
        // Somebody may have cleared it away since an earlier attempt.
        if (!files_.exists(myFile)) return true;
        const auto aside = [this](int number) { return myFile + ".unreadable-" + std::to_string(number); };
        // Takes the first free number: with -1 and -2 present, the file becomes -3, and earlier
        // copies survive.
        int number = 1;
        while (files_.exists(aside(number))) ++number;
        files_.rename(myFile, aside(number));
        return true;
    } catch (const FileError& error) {
        trace(std::string("The unreadable database stays in place: ") + error.what());
        return false;
    }
}

bool DatabaseFile::writeWorkingFile() {
    // Each write tries the rename again. While it fails, nothing is written over the unreadable
    // file and the flush reports false.
    if (unreadableInPlace_) unreadableInPlace_ = !moveAside();
    return !unreadableInPlace_ && writeValue(files_, myFile, toValue(myDatabase_));
}

}  // namespace quorvo
