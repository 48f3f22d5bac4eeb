/*
 * Tests how the player's database is loaded and written, with files, clock and protected storage
 * kept in memory. Each `start()` is a new run of the app over the same `files` and `keys`, so only
 * what was written survives it. Secrets go to `keys` and the rest to one working file, which is
 * replaced as a whole. `files.fails` picks the operation that goes wrong, and the tests then check
 * what the next start finds, what the player was told and whether an unreadable file was kept.
 */
#include "store/DatabaseFile.h"

#include <gmock/gmock.h>

#include "amf/Reader.h"
#include "api/Codec.h"
#include "support/fakes/Hex.h"
#include "support/fakes/MemoryCredentialStore.h"
#include "support/fakes/MemoryFiles.h"

namespace quorvo {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string kWorking = "/data/DaduQuorvo/QuorvoDB_114_008.txt";
const std::string kSeed = "/app/QuorvoDB_master.txt";
// The 9 and the 42 are the hour and the millisecond of `clock`, so a log gets the same name in
// every start.
const std::string kLog = "/data/DaduQuorvo/logs_9_42.txt";
// All three begin with `secret-`, so one search of the file finds whichever leaked.
const Credentials kHeld{"secret-token", "secret-password", "secret-session"};

class DatabaseFileTest : public testing::Test {
protected:
    /// A start of the app.
    QuorvoMobileDB& start() {
        warnings = 0;
        // `emplace` destroys the former `DatabaseFile`, so a reference from an earlier `start()`
        // must not be used after this one.
        file.emplace(files, keys, clock, DatabaseFile::Folders{"/data", "/app"}, [this] { ++warnings; });
        file->loadORGenerateDatabaseMobile();
        return file->myDatabase();
    }
    static void logIn(QuorvoMobileDB& db, const Credentials& credentials) {
        db.token = credentials.token;
        db.myUser = makeRef<i_User>(
            {.Id = "7", .password = credentials.userPassword, .UserSessionID = credentials.userSessionId});
    }
    std::string workingText() { return {files.contents.at(kWorking).begin(), files.contents.at(kWorking).end()}; }

    MemoryFiles files;
    MemoryCredentialStore keys;
    SimulatedClock clock{toInstant({.year = 2026, .hour = 9, .millisecond = 42})};
    std::optional<DatabaseFile> file;
    /// How often the player has been told, since the latest start, that the file cannot be written.
    int warnings = 0;
};

TEST_F(DatabaseFileTest, AFirstStartWritesANewDatabaseAndNothingElse) {
    start();
    EXPECT_EQ(files.contents.size(), 1);
    EXPECT_EQ(file->myDatabaseMaster(), nullptr);
    EXPECT_EQ(keys.writes, 0);
    const auto db = decodeRecord<QuorvoMobileDB>(files.contents.at(kWorking), databaseTypes());
    EXPECT_TRUE(db->token == "" && db->email == "" && db->IMEI == "" && db->is_audio_play && !db->myUser);
    EXPECT_TRUE(db->resync_version == -1 && db->myCategoriaAttuale == -1 && db->myPacchettiAcquistati.present());
}

TEST_F(DatabaseFileTest, AnOlderFileGetsTheListsItLacks) {
    files.contents[kWorking] = hex("0A 13 1D'QuorvoMobileDB' 1D'resync_version' 04 05");
    // The file holds only `resync_version`. That value is kept, what is missing is filled in, and
    // the completed database is written back during the start.
    const QuorvoMobileDB& db = start();
    EXPECT_TRUE(db.resync_version == 5 && db.myCategoriaAttuale == -1 && db.mySocialNews.present());
    EXPECT_THAT(workingText(), HasSubstr("mySocialNews"));
}

TEST_F(DatabaseFileTest, TheSeedIsCutToAThousandSeenQuestions) {
    const auto seed = QuorvoMobileDB::makeNew();
    // The numbers 0 to 1000 are one too many, so `999` is the last that stays. The seed goes to
    // the master alone, and the player's own list stays empty.
    for (int i = 0; i < 1001; ++i) seed->myDomande.push_back(makeRef<i_Domanda>({.Id = std::to_string(i)}));
    files.contents[kSeed] = encodeRecord(seed);
    EXPECT_TRUE(start().myDomande.empty());
    const auto& kept = file->myDatabaseMaster()->myDomande;
    EXPECT_EQ(kept.back()->Id, "999");
    EXPECT_TRUE(kept.back()->views() == 1 && kept.back()->myStat->numero_visualizzazioni_persone == 1);

    // One byte short, the seed cannot be read: it is left out without a log, unlike a damaged
    // working file.
    files.contents[kSeed].pop_back();
    start();
    EXPECT_EQ(file->myDatabaseMaster(), nullptr);
    EXPECT_FALSE(files.contents.contains(kLog));
}

TEST_F(DatabaseFileTest, SharedRecordsStaySharedThroughTheFile) {
    QuorvoMobileDB& db = start();
    db.myDomande.push_back(makeRef<i_Domanda>());
    db.myPacchettiAcquistati = {
        makeRef<i_MobilePacchetto>({.Image = makeBlob(Bytes(9000, 3)), .domande = {db.myDomande[0]}}),
        makeRef<i_MobilePacchetto>({.domande = db.myDomande})};
    file->flushDatabase();

    const QuorvoMobileDB& again = start();
    // After loading, one pack has to lead to the very question that is in `myDomande`, and the
    // other to the very same list, not to copies.
    EXPECT_EQ(again.myPacchettiAcquistati[0]->domande[0], again.myDomande[0]);
    EXPECT_EQ(again.myPacchettiAcquistati[1]->domande.storage(), again.myDomande.storage());
    EXPECT_EQ(*again.myPacchettiAcquistati[0]->Image, Bytes(9000, 3));
}

TEST_F(DatabaseFileTest, EachUnreadableFileIsMovedAsideAndLogged) {
    Bytes cut = encodeRecord(QuorvoMobileDB::makeNew());
    cut.pop_back();
    int number = 0;
    // Files moved aside stay, so each round takes the next number. The last one is a whole record,
    // but of another type.
    for (const Bytes& damaged : {Bytes(), cut, hex("01"), encodeRecord(makeRef<i_User>())}) {
        files.contents[kWorking] = damaged;
        // The log's name does not change, so the one from the round before would otherwise pass
        // for this round's.
        files.contents.erase(kLog);
        EXPECT_EQ(start().resync_version, -1);
        EXPECT_EQ(files.contents.at(kWorking + ".unreadable-" + std::to_string(++number)), damaged);
        EXPECT_THAT(*amf::decode(files.contents.at(kLog), {}).as<std::string>(), testing::StartsWith("FormatError_"));
        EXPECT_EQ(files.contents.at(kWorking), encodeRecord(QuorvoMobileDB::makeNew()));
    }
}

TEST_F(DatabaseFileTest, AFileThatCannotBeMovedAsideIsNotOverwritten) {
    files.contents[kWorking] = hex("'precious'");
    // The old file cannot be moved while this holds, so a flush has to refuse. Once it can, the
    // same call first moves the file aside and only then writes.
    files.fails = [](auto, const std::string& path) { return path == kWorking; };
    start();
    EXPECT_FALSE(file->flushDatabase());
    EXPECT_EQ(workingText(), "precious");

    files.fails = {};
    EXPECT_TRUE(file->flushDatabase());
    EXPECT_EQ(files.contents.at(kWorking + ".unreadable-1"), hex("'precious'"));
}

TEST_F(DatabaseFileTest, WhicheverOperationFailsTheFileIsTheOldOrTheNew) {
    for (const std::string failing : {"makeFolder", "write", "rename", "syncFolder"}) {
        SCOPED_TRACE(failing);
        start().resync_version = 1;
        ASSERT_TRUE(file->flushDatabase());
        file->myDatabase().resync_version = 2;
        files.fails = [&](std::string_view operation, const auto&) { return operation == failing; };
        EXPECT_FALSE(file->flushDatabase());
        EXPECT_FALSE(file->flushDatabaseStatus());
        EXPECT_EQ(warnings, 1);
        EXPECT_EQ(files.contents.size(), 1);
        files.fails = {};
        // The folder is synced after the rename, so when that fails the new file is already in
        // place, although the flush reported a failure. The three earlier failures leave the old
        // one.
        EXPECT_EQ(start().resync_version, failing == "syncFolder" ? 2 : 1);
    }
}

TEST_F(DatabaseFileTest, AFullMemoryIsToldOnceARunAndTheNextGoodWriteKeepsAllThatCameMeanwhile) {
    start().resync_version = 1;
    ASSERT_TRUE(file->flushDatabase());
    const Bytes before = files.contents.at(kWorking);

    files.fails = [](std::string_view operation, const auto&) { return operation == "write"; };
    QuorvoMobileDB& db = file->myDatabase();
    // A game, and then its publication, each followed by its write.
    db.myPartiteSettimanali.push_back(makeRef<i_MobilePartiteSettimanali_Partita>({.percentuale_risposte_esatte = 55}));
    EXPECT_FALSE(file->flushDatabase());
    EXPECT_EQ(warnings, 1);
    db.resync_version = 2;
    db.partita_settimanale_miglior_punteggio = 176'000;
    EXPECT_FALSE(file->flushDatabase());
    EXPECT_FALSE(file->flushDatabase());
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(files.contents.at(kWorking), before);
    EXPECT_EQ(files.contents.size(), 1) << "no half-written copy is left behind";

    files.fails = {};
    EXPECT_TRUE(file->flushDatabase());
    files.fails = [](std::string_view operation, const auto&) { return operation == "rename"; };
    EXPECT_FALSE(file->flushDatabase());
    EXPECT_EQ(warnings, 1) << "the memory that filled up again is not told a second time in the run";

    // `rename` still fails, so this start's own write fails too and is told anew. What it reads is
    // the last good write, with both changes.
    const QuorvoMobileDB& again = start();
    EXPECT_EQ(again.resync_version, 2);
    EXPECT_EQ(again.partita_settimanale_miglior_punteggio, 176'000);
    ASSERT_EQ(again.myPartiteSettimanali.size(), 1);
    EXPECT_EQ(again.myPartiteSettimanali[0]->percentuale_risposte_esatte, 55);
    EXPECT_EQ(warnings, 1) << "the next run tells it again, at its first write";
}

TEST_F(DatabaseFileTest, AWriteAskedForDuringAWriteIsSkipped) {
    start();
    // Runs in the middle of a write. The inner flush has to return false and leave the status
    // true; otherwise this makes the operation fail, and with it the outer flush.
    files.fails = [this](auto, const auto&) { return !file->flushDatabaseStatus() || file->flushDatabase(); };
    EXPECT_TRUE(file->flushDatabase());
    EXPECT_EQ(warnings, 0) << "a skipped write is not a failed one";
}

TEST_F(DatabaseFileTest, SecretsGoToTheProtectedStorageOnceAndNeverIntoTheFile) {
    // As an older version left it: in clear.
    const auto old = QuorvoMobileDB::makeNew();
    logIn(*old, kHeld);
    // This one and the two of the social account have no place in `Credentials`; they just have to
    // be gone from the file.
    old->password = "secret-device";
    old->myUser->social_accounts = {toValue(makeRef<i_social_accounts>({"anna", "secret-a", "secret-b"}))};
    files.contents[kWorking] = encodeRecord(old);

    EXPECT_EQ(start().token, kHeld.token);
    EXPECT_THAT(workingText(), testing::AllOf(HasSubstr("anna"), Not(HasSubstr("secret-"))));
    EXPECT_EQ(keys.held, kHeld);

    const QuorvoMobileDB& db = start();
    EXPECT_EQ((Credentials{*db.token, *db.myUser->password, *db.myUser->UserSessionID}), kHeld);
    // The first start has already moved them, so the second has nothing new to write.
    EXPECT_EQ(keys.writes, 1);
}

TEST_F(DatabaseFileTest, ALockedStorageIsNotAnEmptyToken) {
    keys.readable = false;
    QuorvoMobileDB& first = start();
    EXPECT_FALSE(file->credentialsUnknown()) << "there is no account to lose yet";
    logIn(first, kHeld);
    file->flushDatabase();

    QuorvoMobileDB& db = start();
    EXPECT_TRUE(file->credentialsUnknown());
    // The file has an account, but its credentials cannot be read. A flush must not write empty
    // ones over those held; only a new login replaces them.
    EXPECT_TRUE(file->flushDatabase());
    EXPECT_EQ(keys.held, kHeld);

    logIn(db, {"new", "p", "new"});
    file->flushDatabase();
    EXPECT_FALSE(file->credentialsUnknown());
    EXPECT_EQ(keys.held.token, "new");
}

TEST_F(DatabaseFileTest, ARegistrationThatNeverReachedTheFileLeavesNoTokenWithoutAnAccount) {
    logIn(start(), kHeld);
    files.fails = [](std::string_view operation, const auto&) { return operation == "write"; };
    ASSERT_FALSE(file->flushDatabase());
    files.fails = {};
    // Without an account in the file no token may come back, whatever the protected storage was
    // given before the write failed.
    EXPECT_EQ(start().token, "");
    EXPECT_FALSE(file->credentialsUnknown());
}

TEST_F(DatabaseFileTest, AFailedCredentialWriteIsReportedAndTriedAgain) {
    logIn(start(), kHeld);
    keys.writable = false;
    EXPECT_FALSE(file->flushDatabase());
    EXPECT_THAT(workingText(), testing::AllOf(HasSubstr("i_User"), Not(HasSubstr("secret-"))));
    EXPECT_EQ(warnings, 0) << "the file itself was written";
    keys.writable = true;
    // The database has not changed since the failed flush, so the credentials still to be written
    // have to be remembered.
    EXPECT_TRUE(file->flushDatabase());
    EXPECT_EQ(keys.held, kHeld);
}

TEST_F(DatabaseFileTest, AWellUsedDatabaseStillLoads) {
    QuorvoMobileDB& db = start();
    for (int number = 0; number < 2000; ++number) {
        const std::string tag = std::to_string(number);
        auto question = makeRef<i_Domanda>({.Id = "5f0c2a9be1d4470a3c" + tag});
        question->inc_DomandaTesto = {makeRef<i_DomandaTesto>({.traduzioni = localised("Quale fiume, " + tag + "?")})};
        for (int option = 0; option < 5; ++option) {
            question->inc_DomandaRisposte.push_back(makeRef<i_DomandaRisposte>(
                {.traduzioni = localised("Risposta " + tag + "/" + std::to_string(option))}));
        }
        db.myDomande.push_back(question);
    }
    const auto gallery = makeRef<i_Gallery>();
    // Some 20 MB of images beside 2000 questions with five answers each. The last answer of the
    // last question and the missing log show that the file was read to its end.
    for (int i = 0; i < 200; ++i)
        gallery->imageList.push_back(makeRef<i_GalleryImage>({.raw = makeBlob(Bytes(100'000, i))}));
    db.myGallery = {gallery};
    ASSERT_TRUE(file->flushDatabase());

    const QuorvoMobileDB& read = start();
    ASSERT_EQ(read.myDomande.size(), 2000);
    EXPECT_EQ(read.myDomande[1999]->inc_DomandaRisposte[4]->traduzioni[0]->testo, "Risposta 1999/4");
    EXPECT_EQ(read.myGallery[0]->imageList.size(), 200);
    EXPECT_FALSE(files.contents.contains(kLog));
}

}  // namespace
}  // namespace quorvo
